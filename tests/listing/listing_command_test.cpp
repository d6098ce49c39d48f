// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/listing_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

#include "app/app_context.h"
#include "app/shared_state.h"
#include "fakes/fakes.h"
#include "settings/settings.h"
#include "stations/listers.h"
#include "support/case_names.h"
#include "support/entries.h"

namespace zelvarin {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::FakeMainView;
using testing::FakePageSource;
using ::testing::IsEmpty;

std::string pageOf(StationIndex k) { return "http://station" + std::to_string(k) + ".test/"; }

// A lister that reads its one page and lists each of its lines.
template <int K>
std::vector<std::string> onePage(const Hosts&) {
  return {pageOf(StationIndex::of(K))};
}

template <int K>
void listLines(ListerContext& context) {
  // Index 0 is the single address onePage() gives for the same K; a second page would need both
  // templates changed together.
  std::istringstream lines(context.page(0));
  // A final newline adds no empty entry: "2013-03-01\n2013-02-22\n" lists exactly two.
  for (std::string line; std::getline(lines, line);)
    context.addEntry(line, pageOf(StationIndex::of(K)) + line + ".mp3");
}

// Expands 0 to kStationCount - 1 into one lister per station, so a lister's position in the array
// is its station index. Tests rely on that when they write listers[4] or listers[7].
template <std::size_t... K>
std::array<Lister, kStationCount> lineListers(std::index_sequence<K...>) {
  return {{{StationIndex::of(K), onePage<K>, listLines<K>}...}};
}

// Pages as scripted; cancelAll() makes this and every later fetch come back
// cancelled, as the window's close does. `onFetch` runs at each fetch.
class ScriptedPages : public FakePageSource {
 public:
  Result<Page> fetch(const std::string& url) override {
    // The hook runs before the cancelled check, so a hook that calls cancelAll() cancels the very
    // fetch it was called from. That fetch then returns before the base class can record it in
    // `fetched`.
    if (onFetch) onFetch(url);
    if (isCancelled) return Result<Page>::failure("cancelled");
    return FakePageSource::fetch(url);
  }
  void discardPrefetched() override { ++discards; }
  void cancelAll() override { isCancelled = true; }
  bool cancelled() const override { return isCancelled; }
  // A running balance rather than a flag: above zero the clocks stand, and zero after a pass means
  // every stop was matched by a restart.
  void stopClocks() override { ++clocksStopped; }
  void restartClocks() override { --clocksStopped; }

  std::function<void(const std::string&)> onFetch;
  bool isCancelled = false;
  int discards = 0;
  int clocksStopped = 0;
};

// Messages, and for each whether the page clocks stood while it was shown.
class ClockWatchingPrompter : public testing::FakePrompter {
 public:
  explicit ClockWatchingPrompter(const ScriptedPages& pages) : pages_(pages) {}
  void message(const std::string& text) override {
    // Noted before the base class stores the text, so clocksStood[i] belongs to messages[i].
    clocksStood.push_back(pages_.clocksStopped > 0);
    FakePrompter::message(text);
  }
  std::vector<bool> clocksStood;

 private:
  const ScriptedPages& pages_;
};

class ListingCommandTest : public ::testing::Test {
 protected:
  void run() { runListingCommandWith(app, view, listers); }
  void serve(StationIndex k, std::string lines) { pages.page(pageOf(k), std::move(lines)); }

  SharedState state;
  testing::MemorySettingsStore store;
  Settings settings{store};
  ScriptedPages pages;
  testing::FakeTransfer transfer;
  testing::FakeDesktop desktop;
  // Holds a reference to `pages`, which must therefore be declared above it.
  ClockWatchingPrompter prompter{pages};
  testing::FakeDisk disk;
  testing::FakeClock clock;
  // Members are built in the order they are declared, so the context has to come after everything
  // it is given.
  AppContext app{state, settings, pages, transfer, desktop, prompter, disk, clock};
  FakeMainView view;
  // Each test gets a fresh fixture, so a test may null a lister's `run` without touching the
  // others.
  std::array<Lister, kStationCount> listers = lineListers(std::make_index_sequence<kStationCount>{});
};

TEST_F(ListingCommandTest, FilledPassOpensTheFilledListsOnly) {
  serve(1, "2013-03-01\n2013-02-22\n");
  // Station 11 opens here only because station 1 filled as well; alone it leaves the pass empty,
  // as EmptyPassTest shows.
  serve(11, "kanto\n");
  struct During {
    ListingState listingState;
    bool busy, buttonEnabled;
  };
  std::vector<During> during;
  // Busy state and button change back or move on by the time run() returns, so they are sampled
  // from inside each fetch.
  pages.onFetch = [&](const std::string&) { during.push_back({state.listingState, view.busy, view.listButtonOn}); };
  run();

  // One fetch for each of the 13 stations. The assertion also keeps the loop below from passing on
  // an empty vector.
  ASSERT_EQ(during.size(), 13u);
  for (const During& d : during) {
    EXPECT_EQ(d.listingState, ListingState::Listing);
    EXPECT_TRUE(d.busy);
    EXPECT_FALSE(d.buttonEnabled);
  }
  EXPECT_EQ(testing::shownTexts(state.station(1)), (std::vector<std::string>{"2013-03-01", "2013-02-22"}));
  // Entries count from zero, so url(1) belongs to the second line, "2013-02-22".
  EXPECT_EQ(state.station(1).url(1), pageOf(1) + "2013-02-22.mp3");
  EXPECT_EQ(view.enabledStations, (std::set<StationIndex>{1, 11}));
  EXPECT_TRUE(view.urlBoxEnabled);
  EXPECT_FALSE(view.listButtonVisible);
  EXPECT_TRUE(view.markButtonVisible);
  EXPECT_FALSE(view.listMenuEnabled);
  EXPECT_EQ(view.beeps, 1);
  EXPECT_EQ(state.listingState, ListingState::Idle);
  EXPECT_THAT(view.log, ElementsAre("busy", "arrow"));
  EXPECT_EQ(prompter.messages.size(), 11u);  // the stations without a page
}

struct EmptyCase {
  const char* name;
  std::vector<StationIndex> filled;
};

class EmptyPassTest : public ListingCommandTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyPassTest, PutsTheCommandBackAsItWas) {
  for (StationIndex k : GetParam().filled) serve(k, "2013-03-01\n");
  run();
  EXPECT_TRUE(view.listButtonOn);
  EXPECT_TRUE(view.listButtonVisible);
  EXPECT_THAT(view.enabledStations, IsEmpty());
  EXPECT_FALSE(view.urlBoxEnabled);
  EXPECT_FALSE(view.markButtonVisible);
  EXPECT_TRUE(view.listMenuEnabled);
  EXPECT_EQ(view.beeps, 0);
  EXPECT_FALSE(view.busy);
  EXPECT_EQ(state.listingState, ListingState::Idle);
  // The lists keep their entry even though the pass counts as empty and opens none of them.
  for (StationIndex k : GetParam().filled) EXPECT_EQ(state.station(k).size(), 1);
}

// Stations 11 and 12 do not make a pass a filled one, even together.
INSTANTIATE_TEST_SUITE_P(Passes, EmptyPassTest,
                         ::testing::Values(EmptyCase{"NothingListed", {}}, EmptyCase{"OnlyStation11", {11}},
                                           EmptyCase{"OnlyStations11And12", {11, 12}}),
                         testing::NamedCase());

// The other side of that boundary: index 10 is enough by itself.
TEST_F(ListingCommandTest, Station10AloneCounts) {
  serve(10, "nomo\n");
  run();
  EXPECT_EQ(view.enabledStations, (std::set<StationIndex>{10}));
  EXPECT_FALSE(view.listButtonVisible);
}

TEST_F(ListingCommandTest, AnEmptyPassCanBeRunAgain) {
  run();
  serve(2, "2013-03-01\n");
  run();
  EXPECT_EQ(view.enabledStations, (std::set<StationIndex>{2}));
  // One discard for each pass, so the second does not depend on pages asked for by the first.
  EXPECT_EQ(pages.discards, 2);
}

// The command itself looks at the button and returns before any prefetch, fetch or busy display.
TEST_F(ListingCommandTest, DisabledButtonDoesNothing) {
  view.listButtonOn = false;
  run();
  EXPECT_THAT(pages.prefetched, IsEmpty());
  EXPECT_THAT(pages.fetched, IsEmpty());
  EXPECT_THAT(view.log, IsEmpty());
}

TEST_F(ListingCommandTest, AsksForEveryPageFirstThenListsInStationOrder) {
  std::vector<std::string> all;
  for (const StationIndex k : allStations()) all.push_back(pageOf(k));
  std::size_t prefetchedAtFirstFetch = 0;
  pages.onFetch = [&](const std::string&) {
    // Zero means not recorded yet. Pages prefetched in batches would leave a number smaller than
    // all.size() here.
    if (prefetchedAtFirstFetch == 0) prefetchedAtFirstFetch = pages.prefetched.size();
  };
  listers[4].run = nullptr;  // not built: lists nothing, asks for nothing
  // `all` is in station order, so offset 4 is the page of the station whose lister was just
  // removed.
  all.erase(all.begin() + 4);
  run();
  EXPECT_EQ(prefetchedAtFirstFetch, all.size());
  EXPECT_THAT(pages.prefetched, ElementsAreArray(all));
  EXPECT_THAT(pages.fetched, ElementsAreArray(all));
  std::vector<std::string> expected;
  for (const std::string& url : all) expected.push_back("no page: " + url);
  EXPECT_THAT(prompter.messages, ElementsAreArray(expected));
}

TEST_F(ListingCommandTest, ClosingDuringThePassEndsItWithoutAWord) {
  serve(1, "2013-03-01\n");
  serve(5, "2013-03-01\n");
  // The window closes while station 3's page is being fetched: 0 and 2 have already failed with a
  // message, 1 was served, and 5 is never reached.
  pages.onFetch = [&](const std::string& url) {
    if (url == pageOf(3)) pages.cancelAll();
  };
  run();
  EXPECT_THAT(pages.fetched, ElementsAre(pageOf(0), pageOf(1), pageOf(2)));
  EXPECT_THAT(prompter.messages, ElementsAre("no page: " + pageOf(0), "no page: " + pageOf(2)));
  EXPECT_EQ(state.listingState, ListingState::Idle);
  EXPECT_FALSE(view.busy);
  EXPECT_EQ(view.beeps, 0);
  // Unlike an empty pass, a cancelled one does not switch the button back on.
  EXPECT_FALSE(view.listButtonOn);
  // Station 1's page had been read before the cancel, yet its list is not opened.
  EXPECT_THAT(view.enabledStations, IsEmpty());
  EXPECT_FALSE(view.markButtonVisible);
}

TEST_F(ListingCommandTest, TellsWhichListerStartsAndWhenItHasEnded) {
  listers[7].run = nullptr;
  std::vector<std::string> told;
  runListingCommandWith(app, view, listers,
                        {[&](StationIndex k) { told.push_back("start " + std::to_string(k)); },
                         [&](StationIndex k) { told.push_back("end " + std::to_string(k)); }});
  std::vector<std::string> expected;
  // Station 7 has no `run` and gets neither call. No page is served here, so the end is told even
  // when a lister's page failed.
  for (const StationIndex k : std::initializer_list<StationIndex>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) {
    expected.push_back("start " + std::to_string(k));
    expected.push_back("end " + std::to_string(k));
  }
  EXPECT_EQ(told, expected);
}

// The time a user takes to read a failed page's message is not the host's.
TEST_F(ListingCommandTest, AFailedPageIsToldWhileThePageClocksStand) {
  serve(1, "2013-03-01\n");
  run();
  EXPECT_EQ(prompter.messages.size(), kStationCount - 1u);
  // Parentheses are needed: braces would be read as a list of two values, not as a count and a
  // fill.
  EXPECT_EQ(prompter.clocksStood, std::vector<bool>(kStationCount - 1u, true));
  EXPECT_EQ(pages.clocksStopped, 0);
}

// One station's lister alone: only its pages are asked for, only its list
// fills, and its entries carry their saved marks.
TEST_F(ListingCommandTest, OneStationListsAloneWithItsOwnPagesAndMarks) {
  const std::string page = vocxojElJapanioPages(state.hosts).front();
  const std::string files = state.hosts.http(HostKey::BlogFiles1, "/getfile/");
  pages.page(page, "<a href=\"" + files + "1/kanto.mp3\"> <a href=\"" + files + "2/nova.mp3\">");
  testing::TempFolder folder;
  state.downloadFolder = folder.str() + "/";
  // This saved file is what gives "kanto" its star below; "nova" has no file and stays unmarked.
  folder.write("vej-kanto.mp3", "saved");
  std::vector<StationIndex> started;
  // The end callback is left empty, which the call has to accept.
  EXPECT_TRUE(listOneStation(app, 11, {[&](StationIndex k) { started.push_back(k); }, {}}));
  EXPECT_THAT(started, ElementsAre(StationIndex{11}));
  EXPECT_THAT(pages.prefetched, ElementsAre(page));
  EXPECT_THAT(pages.fetched, ElementsAre(page));
  EXPECT_THAT(testing::shownTexts(state.station(11)), ElementsAre("kanto*", "nova"));
  for (const StationIndex k : allStations()) EXPECT_TRUE(k == 11 || state.station(k).empty()) << k;
  EXPECT_THAT(prompter.messages, IsEmpty());
}

// The registered listers with no network: every station reports its own
// errors, in station order, and the command comes back.
TEST_F(ListingCommandTest, RegisteredListersWithoutNetworkReportInStationOrder) {
  // If two stations name the same address, emplace() keeps the first.
  std::map<std::string, StationIndex> stationOf;
  for (const Lister& lister : stationListers())
    if (lister.pages)
      for (const std::string& url : lister.pages(state.hosts)) stationOf.emplace(url, lister.station);
  runListingCommand(app, view);

  ASSERT_FALSE(pages.fetched.empty());
  // Must hold before the loop, which indexes both vectors with the same i.
  ASSERT_EQ(prompter.messages.size(), pages.fetched.size());
  StationIndex last = 0;
  for (std::size_t i = 0; i < pages.fetched.size(); ++i) {
    EXPECT_EQ(prompter.messages[i], "no page: " + pages.fetched[i]);
    // A fetched address that no lister announced has its message checked but not its order.
    if (auto found = stationOf.find(pages.fetched[i]); found != stationOf.end()) {
      // Equal is allowed because one station may have several pages.
      EXPECT_GE(found->second, last) << pages.fetched[i];
      last = found->second;
    }
  }
  EXPECT_TRUE(view.listButtonOn);
  EXPECT_THAT(view.enabledStations, IsEmpty());
}

}  // namespace
}  // namespace zelvarin
