// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/save_names.h"
#include "fakes/fake_app.h"
#include "feeds/feed_lister.h"
#include "settings/feed_settings.h"
#include "stations/listers.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs listing passes over faked pages and checks what a station that reads a feed shows, which
// names it saves under and what the user is told. Small builders make the feed text and the HTTP
// answers, feedsOnly turns the other stations off, and FeedPass puts both into a fake app with a
// real temporary download folder. Answers, settings and files must be in place before list() is
// called; entries and messages are read after it. The last two tests run no pass and look at the
// lister table from passListers instead.
constexpr const char* kFeed = "https://radio.test/podkasto/feed.xml";

// The address goes into the attribute unescaped, so a caller has to write "&amp;" for "&". With an
// empty pubDate the element is left out altogether, which is what makes an item undated.
std::string item(const std::string& url, const std::string& pubDate = "") {
  return "<item><title>Elsendo</title>" + (pubDate.empty() ? "" : "<pubDate>" + pubDate + "</pubDate>") +
         "<enclosure url=\"" + url + "\" length=\"1\" type=\"audio/mpeg\"/></item>\n";
}

// Declares the itunes namespace as real podcast feeds do; the items are put in as they are.
std::string rss(const std::string& items) {
  return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">"
         "<channel><title>Radio</title>\n" +
         items + "</channel></rss>\n";
}

// FEEDS with these feeds and every other station turned off.
FeedSettings feedsOnly(const std::vector<std::pair<int, std::string>>& feeds) {
  std::string ini = "[FEEDS]\n";
  for (const auto& [k, address] : feeds) ini += feedKeyOf(StationIndex::of(k)) + "=" + address + "\n";
  // Written for every station, those with an address too, so their key stands in the text twice.
  // The tests count on the first value being the one that holds, hence the addresses have to come
  // before this loop.
  for (const StationIndex k : allStations()) ini += feedKeyOf(k) + "=off\n";
  return readFeedSettings(ini);
}

// A pass in which station k reads its FEEDS address (answered so) and every
// other station is turned off, over fake pages and a real download folder.
struct FeedPass {
  // Without an answer no page is prepared for kFeed, which suits a pass that should fetch nothing.
  explicit FeedPass(StationIndex k, std::optional<Result<Page>> answer = std::nullopt) : station(k) {
    fake.state.downloadFolder = folder.str();
    fake.state.feeds = feedsOnly({{k, kFeed}});
    if (answer) fake.pages.answer(kFeed, *answer);
  }
  // Goes through shownText, so the "*" for an episode already in the download folder is part of
  // what is compared.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const Entry& e : fake.state.station(station).entries()) out.push_back(shownText(e));
    return out;
  }
  std::vector<std::string> urls() const {
    std::vector<std::string> out;
    const EpisodeList& list = fake.state.station(station);
    for (int n = 0; n < list.size(); ++n) out.push_back(list.urlOf(n));
    return out;
  }
  // Asks for the name each entry would be saved under, whether or not it can be saved; for a
  // station that never saves this is just prefix and extension, "cxri-.mp3".
  std::vector<std::string> saveNames() const {
    std::vector<std::string> out;
    for (const Entry& e : fake.state.station(station).entries()) out.push_back(saveFileNameFor(fake.state, station, e));
    return out;
  }
  FeedPass(StationIndex k, Page answer) : FeedPass(k, Result<Page>::success(std::move(answer))) {}
  // With the default empty events there is no front end to hear of a moved feed, so such news ends
  // up in the prompter's messages.
  void list(const ListerEvents& events = {}) { runListingCommand(fake.app, view, events); }

  StationIndex station;
  // Declared before fake, so it is destroyed after it and the folder is there for as long as the
  // app whose state names it.
  testing::TempFolder folder;
  testing::FakeApp fake;
  testing::FakeMainView view;
};

// Sets the body only; address, status and the rest keep their defaults.
Page page(std::string body) { return Page{std::move(body)}; }
Result<Page> fetchedPage(std::string body) { return Result<Page>::success(page(std::move(body))); }

// An error status is still a successful Result, since an answer did arrive. Only a failed
// transfer, as in the "unreachable" case, is a failure, so the lister has to look at the status
// itself.
Result<Page> answered(int status, std::string reason, std::string body) {
  Page answer = page(std::move(body));
  answer.status = status;
  answer.reason = std::move(reason);
  return Result<Page>::success(std::move(answer));
}

// A station's feed as its naming rule lists it, marks from the download
// folder included.
struct NamingCase {
  const char* name;
  StationIndex station;
  std::string items;
  // Created before the pass runs; an entry whose full save name is among them is expected with a
  // "*".
  std::vector<std::string> saved;  // files in the download folder
  std::vector<std::string> shown;
  std::vector<std::string> saveNames;
};

void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.name; }

class FeedNamingTest : public ::testing::TestWithParam<NamingCase> {};

TEST_P(FeedNamingTest, ListsByTheStationsRule) {
  const NamingCase& c = GetParam();
  FeedPass pass(c.station, page(rss(c.items)));
  // Has to come before list(), since the marks tell what the folder held when the station was
  // listed.
  for (const std::string& name : c.saved) pass.folder.file(name);
  pass.list();
  // Checked before the entries, so that a failed listing shows its reason in the output and not
  // just an empty list.
  EXPECT_THAT(pass.fake.prompter.messages, IsEmpty());
  EXPECT_EQ(pass.shown(), c.shown);
  EXPECT_EQ(pass.saveNames(), c.saveNames);
}

// The day is the one written in the feed, not the day in UTC: 28 Feb 23:30 -0500 is already 1
// March in UTC but is listed as 2013-02-28. A date without its year cannot be used, so that item
// falls back to its file name. A mark needs the whole save name to match: "3zzz-2013-02-25
// (2).mp3" marks only the second item of that day. The station that never saves gets no mark
// although files with both likely names are there.
INSTANTIATE_TEST_SUITE_P(
    Stations, FeedNamingTest,
    ::testing::Values(NamingCase{"dateWithDay",
                                 1,
                                 item("https://cdn.test/a.mp3", "Fri, 01 Mar 2013 18:00:00 +0100") +
                                     item("https://cdn.test/b.mp3", "Thu, 28 Feb 2013 23:30:00 -0500") +
                                     item("https://cdn.test/c.mp3"),
                                 {"pola-2013-02-28.mp3"},
                                 {"2013-03-01(Ve)", "2013-02-28(Jx)*", "c"},
                                 {"pola-2013-03-01.mp3", "pola-2013-02-28.mp3", "pola-c.mp3"}},
                      NamingCase{"dateWithoutYearFallsToTheFileName",
                                 1,
                                 item("https://cdn.test/elsendo-7.mp3", "Fri, 01 Mar 18:00:00 GMT"),
                                 {},
                                 {"elsendo-7"},
                                 {"pola-elsendo-7.mp3"}},
                      NamingCase{"plainDateTwoOnOneDay",
                                 2,
                                 item("sono/novajxoj.mp3", "Mon, 25 Feb 2013 19:30:00 +1100") +
                                     item("sono/intervjuo.mp3", "Mon, 25 Feb 2013 19:00:00 +1100"),
                                 {"3zzz-2013-02-25 (2).mp3"},
                                 {"2013-02-25", "2013-02-25 (2)*"},
                                 {"3zzz-2013-02-25.mp3", "3zzz-2013-02-25 (2).mp3"}},
                      NamingCase{"nameWithoutExtension",
                                 9,
                                 item("https://cdn.test/elsendoj/radio-esperanto-201.mp3?fonto=podkasto&amp;v=1",
                                      "Sun, 02 Mar 2025 18:00:00 +0100") +
                                     item("https://cdn.test/elsendoj/radio-esperanto-200.mp3"),
                                 {"esp-radio-esperanto-200.mp3"},
                                 {"radio-esperanto-201", "radio-esperanto-200*"},
                                 {"esp-radio-esperanto-201.mp3", "esp-radio-esperanto-200.mp3"}},
                      NamingCase{"neverSavedShowsTheFileName",
                                 0,
                                 item("https://cdn.test/a/n-130301.mp3", "Fri, 01 Mar 2013 18:00:00 +0100"),
                                 {"cxri-n-130301.mp3", "cxri-.mp3"},
                                 {"n-130301.mp3"},
                                 {"cxri-.mp3"}}),
    testing::NamedCase());

TEST(FeedListerTest, UndatedItemOfADateStationShowsAndSavesUnderItsFileName) {
  FeedPass pass(1, page(rss(item("https://cdn.test/Elsendo%2012.mp3"))));
  // The file has a real blank where the address has "%20", so the mark appears only if the name
  // was decoded before the comparison.
  pass.folder.file("pola-Elsendo 12.mp3");
  pass.list();
  EXPECT_THAT(pass.shown(), ElementsAre("Elsendo 12*"));
  EXPECT_THAT(pass.saveNames(), ElementsAre("pola-Elsendo 12.mp3"));
}

// A feed longer than the station's slots is cut at its end: from 120 items, ep0 to ep100 stay,
// which is 101 entries.
TEST(FeedListerTest, AtMostTheStationsUrlSlots) {
  std::string items;
  for (int i = 0; i < 120; ++i) items += item("https://cdn.test/ep" + std::to_string(i) + ".mp3");
  FeedPass pass(9, page(rss(items)));
  pass.list();
  // Fatal, because back() on an empty vector below would be undefined.
  ASSERT_EQ(pass.fake.state.station(9).size(), stationInfo(9).urlSlots);
  EXPECT_EQ(pass.shown().back(), "ep100");
}

TEST(FeedListerTest, AddressesAreReadAgainstWhereTheFeedCameFrom) {
  Page moved = page(rss(item("sono/a.mp3")));
  moved.address = "https://new.test/radio/feed.xml";
  FeedPass pass(9, moved);
  pass.list();
  EXPECT_THAT(pass.urls(), ElementsAre("https://new.test/radio/sono/a.mp3"));
}

struct FailureCase {
  const char* name;
  // Either a failed transfer or a page that arrived but cannot be used; both go down the same path
  // in the test.
  Result<Page> answer;
  // The complete message, compared character by character, including the feed address at its end
  // where there is one.
  std::string told;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FeedFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Exactly one message is expected, so a failure must not be told twice, and the station's list
// must stay empty.
TEST_P(FeedFailureTest, ListsNothingAndTellsWhy) {
  FeedPass pass(7, GetParam().answer);
  pass.list();
  EXPECT_THAT(pass.fake.prompter.messages, ElementsAre(GetParam().told));
  EXPECT_TRUE(pass.fake.state.station(7).empty());
}

// A failed transfer is told in its own words, while the other messages end with the feed address.
// The error statuses that carry a well-formed feed would list one entry if the status were not
// looked at first. With an empty reason the text closes up to "HTTP 503 (", without a second
// blank.
INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedFailureTest,
    ::testing::Values(
        FailureCase{"unreachable", Result<Page>::failure("Connection refused"), "Connection refused"},
        FailureCase{"notXml", fetchedPage("Ne trovita\n"),
                    std::string("not a podcast feed: syntax error at line 1 (") + kFeed + ")"},
        FailureCase{"neitherRssNorAtom", fetchedPage("<?xml version=\"1.0\"?><opml/>"),
                    std::string("not a podcast feed: the document is neither RSS nor Atom (") + kFeed + ")"},
        FailureCase{"entityDeclaration", fetchedPage("<!DOCTYPE rss [<!ENTITY a \"b\">]>" + rss(item("a.mp3"))),
                    std::string("not a podcast feed: entity declarations are not read (") + kFeed + ")"},
        FailureCase{"noAudio", fetchedPage(rss("<item><title>Teksto</title></item>")),
                    std::string("the feed has no audio enclosures (") + kFeed + ")"},
        // The body of an error status is never read as the feed,
        // however much it looks like one.
        FailureCase{"notFound", answered(404, "Not Found", "<h1>Not Found</h1>"),
                    std::string("HTTP 404 Not Found (") + kFeed + ")"},
        FailureCase{"goneWithAFeedBody", answered(410, "Gone", rss(item("a.mp3"))),
                    std::string("HTTP 410 Gone (") + kFeed + ")"},
        FailureCase{"serverErrorWithAFeedBody", answered(500, "Internal Server Error", rss(item("a.mp3"))),
                    std::string("HTTP 500 Internal Server Error (") + kFeed + ")"},
        FailureCase{"redirectNotFollowed", answered(302, "Found", rss(item("a.mp3"))),
                    std::string("HTTP 302 Found (") + kFeed + ")"},
        FailureCase{"withoutReason", answered(503, "", rss(item("a.mp3"))), std::string("HTTP 503 (") + kFeed + ")"}),
    testing::NamedCase());

// A success, and a 304 (the feed unchanged since a conditional request),
// read the body as the feed.
TEST(FeedListerTest, ASuccessOrNotModifiedIsReadAsTheFeed) {
  // Covers both ends of the 2xx range, a value between them, and 304. Each round builds a new
  // FeedPass, so no entry or message is left over from the status before.
  for (const int status : {200, 203, 299, 304}) {
    FeedPass pass(9, answered(status, "", rss(item("https://cdn.test/a.mp3"))));
    pass.list();
    EXPECT_THAT(pass.fake.prompter.messages, IsEmpty()) << status;
    EXPECT_THAT(pass.shown(), ElementsAre("a")) << status;
  }
}

Page movedPage(const std::string& to) {
  Page result = page(rss(item("https://cdn.test/a.mp3")));
  // Where the page was read from, which serves for resolving links; movedTo below is the new
  // address the user is to be told.
  result.address = to;
  result.movedTo = to;
  return result;
}

TEST(FeedListerTest, AMovedFeedIsReadAndToldInOneMessageAfterThePass) {
  FeedPass pass(7, movedPage("https://new.test/verda.xml"));
  // Replaces the settings made by the constructor, which had turned station 9 off. Both stations
  // now have a feed in the same pass, and station 7 keeps the answer already prepared for kFeed.
  pass.fake.state.feeds = feedsOnly({{7, kFeed}, {9, "https://e.test/feed"}});
  Page esp = page(rss(item("https://cdn.test/b.mp3")));
  esp.movedTo = esp.address = "https://e2.test/feed";
  pass.fake.pages.answer("https://e.test/feed", Result<Page>::success(esp));
  pass.list();
  EXPECT_THAT(pass.shown(), ElementsAre("a"));
  // One message with a line for each moved feed, station 7 before station 9. ElementsAre with a
  // single string also fails if each move were told on its own.
  EXPECT_THAT(pass.fake.prompter.messages,
              ElementsAre("verda: the feed has moved to https://new.test/verda.xml; set it in FEEDS\n"
                          "esp: the feed has moved to https://e2.test/feed; set it in FEEDS"));
  // The fake store holds no text until something is written to it, so nullopt shows that the new
  // address was only reported.
  EXPECT_EQ(pass.fake.store.text, std::nullopt) << "the settings are never rewritten on their own";
}

TEST(FeedListerTest, AFrontEndMayTellEachMoveAsItsListerEnds) {
  FeedPass pass(7, movedPage("https://new.test/verda.xml"));
  std::vector<std::string> told;
  ListerEvents events;
  // Setting this handler takes over the telling, so the prompter stays silent. It captures told by
  // reference, which works because told outlives the call to list().
  events.feedMoved = [&](StationIndex k, const std::string& to) { told.push_back(std::to_string(k) + " " + to); };
  events.finished = [&](StationIndex k) { told.push_back("finished " + std::to_string(k)); };
  pass.list(events);
  EXPECT_THAT(pass.fake.prompter.messages, IsEmpty());
  // The order is part of the check: a front end hears of the move before it hears that the station
  // is finished.
  EXPECT_THAT(told, ElementsAre("7 https://new.test/verda.xml", "finished 7"));
}

TEST(FeedListerTest, AStationTurnedOffFetchesAndTellsNothing) {
  FeedPass pass(7);
  // Turns off the one station the constructor had left on, so there is nothing to list at all.
  pass.fake.state.feeds = feedsOnly({});
  std::vector<StationIndex> started;
  // The handlers are given by position; the first is called as a station starts, and the empty
  // ones are not set.
  pass.list({[&](StationIndex k) { started.push_back(k); }, {}});
  EXPECT_THAT(pass.fake.pages.fetched, IsEmpty());
  // Pages may also be asked for ahead of the listers, so that path is checked separately from the
  // fetches above.
  EXPECT_THAT(pass.fake.pages.prefetched, IsEmpty());
  EXPECT_THAT(pass.fake.prompter.messages, IsEmpty());
  EXPECT_THAT(started, IsEmpty());
  EXPECT_TRUE(pass.view.listingAllowed()) << "a pass that listed nothing can be started again";
}

// Without any feed the table for a pass must match the built-in one. Listers are compared by their
// run function and by the pages they ask for, station by station, as both tables are indexed by
// the station's number.
TEST(FeedListerTest, WithoutFeedsEveryStationReadsItsBuiltInPages) {
  const auto listers = passListers(FeedSettings{});
  const Hosts hosts;
  for (const StationIndex k : allStations()) {
    const Lister& built = stationListers()[static_cast<std::size_t>(k)];
    EXPECT_EQ(listers[static_cast<std::size_t>(k)].run, built.run) << k;
    EXPECT_EQ(listers[static_cast<std::size_t>(k)].pages(hosts), built.pages(hosts)) << k;
  }
}

TEST(FeedListerTest, AFeedStationReadsItsFeedAloneAndTheOthersTheirPages) {
  const auto listers = passListers(readFeedSettings(std::string("[FEEDS]\npola=") + kFeed + "\n"));
  const Hosts hosts;
  // The feed replaces the built-in pages and is not added to them; ElementsAre fails if any other
  // address is in the list.
  EXPECT_THAT(listers[1].pages(hosts), ElementsAre(kFeed));
  EXPECT_EQ(listers[1].run, &listFeed);
  // Station 2 is not named in the settings, so it must keep its own pages although its neighbour
  // now reads a feed.
  EXPECT_EQ(listers[2].pages(hosts), stationListers()[2].pages(hosts));
}

}  // namespace
}  // namespace zelvarin
