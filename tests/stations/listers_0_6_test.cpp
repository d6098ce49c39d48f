// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/listers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "stations/lister_fixture.h"
#include "support/entries.h"

namespace zelvarin::testing {
namespace {

// Each lister reads exactly its own pages, in their order, through the
// hosts as set; every failed fetch is shown and adds nothing.
struct PagesCase {
  StationIndex station;
  // The full addresses in reading order. The fixture names each host after its key, so a lister
  // that used the wrong key would show here.
  std::vector<std::string> pages;
};

class ListerPagesTest : public ::testing::TestWithParam<PagesCase> {};

// No page is scripted, so each fetch fails with "no page: " and the address. One message per page,
// in order, shows that a lister goes on to its next page after a failure.
TEST_P(ListerPagesTest, FetchesItsPagesAndShowsEachFailure) {
  const auto& c = GetParam();
  ListerFixture f;
  // Stops here if the station's page table is wrong. The later check on the fetched addresses then
  // tests the lister itself, which could skip or reorder the pages it was given.
  ASSERT_EQ(f.pageUrls(c.station), c.pages);
  f.run(c.station);
  EXPECT_EQ(f.pages.fetched, c.pages);
  std::vector<std::string> shown;
  for (const auto& url : c.pages) shown.push_back("no page: " + url);
  EXPECT_EQ(f.prompter.messages, shown);
  EXPECT_TRUE(f.state.station(c.station).empty());
  EXPECT_EQ(f.state.station(c.station).count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stations, ListerPagesTest,
    ::testing::Values(PagesCase{0,
                                {"http://cri-site.test/radio/info.htm", "http://cri-site.test/radio/china.htm",
                                 "http://cri-site.test/radio/cri.htm", "http://cri-site.test/radio/music.htm",
                                 "http://cri-site.test/radio/video.htm"}},
                      PagesCase{1, {"http://feed-hub.test/retradio"}},
                      PagesCase{2,
                                {"http://3zzz-blog.test/3ZZZradio/", "http://3zzz-blog.test/3ZZZradio/page/2/",
                                 "http://3zzz-blog.test/3ZZZradio/page/3/"}},
                      PagesCase{3, {"http://boanova-site.test/"}},
                      PagesCase{4, {"http://vatikana-site.test/index.php"}},
                      PagesCase{5, {"http://kubo-site.test/eo/sono.html"}},
                      PagesCase{6, {"http://peranto-blog.test/"}}),
    [](const auto& info) { return "station" + std::to_string(info.param.station); });

// Stations 0, 4 and 5 list only once: a run over a filled list fetches
// nothing and changes nothing.
class ListedOnceTest : public ::testing::TestWithParam<StationIndex> {};

// One entry is enough to make the list count as filled. No page is scripted, so a lister that
// fetched after all would be noticed in the list of fetched addresses.
TEST_P(ListedOnceTest, SecondRunLeavesTheListAlone) {
  const StationIndex k = GetParam();
  ListerFixture f;
  testing::addShown(f.state, k, "old", "http://old.test/old.mp3");
  f.run(k);
  EXPECT_TRUE(f.pages.fetched.empty());
  EXPECT_EQ(testing::shownTexts(f.state.station(k)), std::vector<std::string>{"old"});
  EXPECT_EQ(f.urls(k), std::vector<std::string>{"http://old.test/old.mp3"});
}

INSTANTIATE_TEST_SUITE_P(Stations, ListedOnceTest, ::testing::Values(StationIndex{0}, StationIndex{4}, StationIndex{5}),
                         [](const auto& info) { return "station" + std::to_string(info.param); });

// A page with more broadcasts than the station's URL slots: the list stops
// at the last slot, every entry still beside its URL.
struct FullCase {
  StationIndex station;
  // Station 5 is the exception: its function ignores the number and gives the same link each time.
  std::function<std::string(int)> item;  // the i-th distinct broadcast on the first page
};

class FullUrlListTest : public ::testing::TestWithParam<FullCase> {};

// Five more broadcasts than slots are offered, so a lister without the limit would go past the end
// of the URLs. The last slot must be filled, which rules out stopping one short.
TEST_P(FullUrlListTest, StopsWithListAndUrlsPaired) {
  const auto& c = GetParam();
  ListerFixture f;
  const auto& list = f.state.station(c.station);
  std::string page;
  for (int i = 0; i < list.urlSlots() + 5; ++i) page += c.item(i);
  const auto urls = f.pageUrls(c.station);
  // The pages are all set to empty text first and the first one is then replaced, so this order
  // matters. The other pages add nothing and do not fail.
  for (const auto& url : urls) f.pages.page(url, "");
  f.pages.page(urls[0], page);
  f.run(c.station);
  EXPECT_EQ(list.size(), list.urlSlots());
  EXPECT_EQ(list.count, list.urlSlots());
  EXPECT_FALSE(list.url(list.urlSlots() - 1).empty());
}

// The format must hold exactly one %d or a variant of it, as a single int is passed. Text beyond
// 159 characters would be cut, which the short formats here do not reach.
std::string numbered(const char* format, int i) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, i);
  return buffer;
}

// Stations 3 and 4 take a number padded to ten digits, so 3 becomes 0000000003. Station 5 repeats
// one link and must still fill all its slots, so its lister may not drop repeats.
INSTANTIATE_TEST_SUITE_P(
    Stations, FullUrlListTest,
    ::testing::Values(
        FullCase{0, [](int i) { return numbered("<a href=\"mms://cri-mms.test/esperanto/%d.mp3\">", i); }},
        FullCase{1,
                 [](int i) {
                   // The day alternates, so neighbours never share a date: 0 gives
                   // ".../0/02-03-2013.mp3" and 1 gives ".../1/01-03-2013.mp3".
                   return numbered("\"http://feed-proxy.test/~r/retradio/%d/0", i) + (i % 2 ? "1" : "2") +
                          "-03-2013.mp3\"";
                 }},
        FullCase{2, [](int i) { return numbered("<a href=\"http://m.test/%d/2013-03-01.mp3\">", i); }},
        FullCase{3, [](int i) { return numbered("<a href=\"http://b.test/dulingve/falamundo-%010d.mp3\">", i); }},
        FullCase{4, [](int i) { return numbered("<a href=\"elsendo.php?d=%010d\">", i); }},
        FullCase{5, [](int) { return std::string("\"http://kubo-site.test/eo/audio/mp3/Esperanto-10-02-13.mp3\""); }}),
    [](const auto& info) { return "station" + std::to_string(info.param.station); });

}  // namespace
}  // namespace zelvarin::testing
