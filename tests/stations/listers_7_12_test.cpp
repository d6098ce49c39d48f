// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/listers.h"

#include <gtest/gtest.h>

#include <functional>

#include "stations/lister_fixture.h"
#include "support/entries.h"

namespace zelvarin::testing {
namespace {

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">x</a>\n"; }

// Fixed width, so that no file name is the end of another.
std::string number(int i) {
  std::string digits = std::to_string(i);
  return std::string(6 - digits.size(), '0') + digits;
}

// Station k's pages as its lister reads them, built from the hosts as set.
struct StationPages {
  StationIndex station;
  std::vector<std::string> pages;
};

class Listers7to12PagesTest : public ::testing::TestWithParam<StationPages> {};

TEST_P(Listers7to12PagesTest, ReadsItsPagesInOrderAndShowsEachFailure) {
  const auto& c = GetParam();
  ListerFixture f;
  f.run(c.station);
  EXPECT_EQ(f.pages.fetched, c.pages);
  ASSERT_EQ(f.prompter.messages.size(), c.pages.size());
  for (std::size_t i = 0; i < c.pages.size(); ++i) EXPECT_EQ(f.prompter.messages[i], "no page: " + c.pages[i]);
  EXPECT_TRUE(f.state.station(c.station).empty());
}

INSTANTIATE_TEST_SUITE_P(Stations, Listers7to12PagesTest,
                         ::testing::Values(StationPages{7,
                                                        {"http://verda-site.test/",
                                                         "http://verda-site.test/programoj/?currentPage=2",
                                                         "http://verda-site.test/programoj/?currentPage=3"}},
                                           StationPages{8, {"http://feed-hub.test/VarsoviaVentoPodkasto"}},
                                           StationPages{9, {"http://esperanto-feed.test/"}},
                                           StationPages{10, {"http://ameriko-site.test/eo/radioaktiva"}},
                                           StationPages{11, {"http://vej-blog.test/"}},
                                           StationPages{12, {"http://cxerizo-site.test/podkasto/radiocxerizo.htm"}}),
                         [](const auto& info) { return "station" + std::to_string(info.param.station); });

// More broadcasts on the first page than the station has URL slots: the
// list stops at the last slot with every entry beside its URL.
struct Overfull {
  StationIndex station;
  std::function<std::string(int)> item;  // the i-th distinct broadcast
};

class Listers7to12FullTest : public ::testing::TestWithParam<Overfull> {};

TEST_P(Listers7to12FullTest, StopsAtTheLastSlotStillPaired) {
  const auto& c = GetParam();
  ListerFixture f;
  const EpisodeList& list = f.state.station(c.station);
  std::string page;
  for (int i = 0; i < list.urlSlots() + 5; ++i) page += c.item(i);
  const auto urls = f.pageUrls(c.station);
  for (const auto& url : urls) f.pages.page(url, page);
  f.run(c.station);
  ASSERT_EQ(list.size(), list.urlSlots());
  EXPECT_EQ(list.count, list.urlSlots());
  // The last entry still names the file of the last URL stored.
  const std::string& last = list.url(list.urlSlots() - 1);
  EXPECT_NE(last.find(number(list.urlSlots() - 1)), std::string::npos) << last;
}

INSTANTIATE_TEST_SUITE_P(
    Stations, Listers7to12FullTest,
    ::testing::Values(
        Overfull{7,
                 [](int i) {
                   return "<a href=\"/p\">E (2013." + std::to_string(i) + ".1)</a>" +
                          anchor("http://verda-site.test/" + number(i) + ".mp3");
                 }},
        Overfull{8, [](int i) { return anchor("http://vento-home.test/VV_" + number(i) + ".mp3"); }},
        Overfull{9, [](int i) { return anchor("http://e.test/ep" + number(i) + ".mp3"); }},
        Overfull{10, [](int i) { return anchor("http://a.test/ep" + number(i) + ".mp3"); }},
        Overfull{11, [](int i) { return anchor("http://blog-files-1.test/getfile/" + number(i) + ".mp3"); }},
        Overfull{12, [](int i) { return anchor("http://cxerizo-site.test/podkasto/ep" + number(i) + ".mp3"); }}),
    [](const auto& info) { return "station" + std::to_string(info.param.station); });

// A listing pass runs again only when stations 0 to 10 all stayed empty;
// the stations that start their count again then start their list again.
class RepeatedPassTest : public ::testing::TestWithParam<StationIndex> {};

TEST_P(RepeatedPassTest, SecondPassReplacesTheListKeepingPairs) {
  const StationIndex k = GetParam();
  const std::string start = k == 11 ? "http://blog-files-1.test/getfile/" : "http://cxerizo-site.test/podkasto/";
  ListerFixture f;
  const std::string page = f.pageUrls(k).front();
  f.pages.page(page, anchor(start + "a/unua-elsendo.mp3") + anchor(start + "b/dua-elsendo.mp3"));
  f.run(k);
  ASSERT_EQ(f.state.station(k).size(), 2);
  f.pages.page(page, anchor(start + "b/dua-elsendo.mp3"));
  f.run(k);
  EXPECT_EQ(testing::shownTexts(f.state.station(k)), std::vector<std::string>{"dua-elsendo"});
  EXPECT_EQ(f.urls(k), std::vector<std::string>{start + "b/dua-elsendo.mp3"});
  f.pages.fail(page, "unreachable");
  f.run(k);
  EXPECT_TRUE(f.state.station(k).empty());
  EXPECT_EQ(f.state.station(k).count, 0);
}

INSTANTIATE_TEST_SUITE_P(Stations, RepeatedPassTest, ::testing::Values(StationIndex{11}, StationIndex{12}),
                         [](const auto& info) { return "station" + std::to_string(info.param); });

}  // namespace
}  // namespace zelvarin::testing
