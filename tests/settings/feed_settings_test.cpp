// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/feed_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "settings/near_names.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using Kind = StationFeed::Kind;
using namespace std::string_literals;

// Reads the [FEEDS] section from a text and compares what each station gets and which problems are
// reported. A table of cases lists only the stations that differ from the built-in setting, and
// the test fills in the others before comparing them all. The first test fixes the keys in station
// order, which the cases rely on when they give a station by number. The last one checks the
// comparison of names behind the "did you mean" messages.
TEST(FeedKeysTest, AreThePrefixesWithoutTheirHyphen) {
  std::vector<std::string> keys;
  for (const StationIndex k : allStations()) keys.push_back(feedKeyOf(k));
  EXPECT_THAT(keys, ::testing::ElementsAre("cxri", "pola", "3zzz", "boanova", "vatikana", "kubo", "esret", "verda",
                                           "vento", "esp", "aktiva", "vej", "cxerizo"));
}

// One station's setting as the case expects it.
struct Expected {
  StationIndex station;
  Kind kind;
  std::string address;
};

struct FeedsCase {
  const char* name;
  std::string ini;
  std::vector<Expected> stations;  // every other station stays BuiltIn
  // Compared as a whole, so wording, number and order all count.
  std::vector<std::string> problems;
};

void PrintTo(const FeedsCase& c, std::ostream* os) { *os << c.name; }

class FeedSettingsTest : public ::testing::TestWithParam<FeedsCase> {};

TEST_P(FeedSettingsTest, ReadsSectionFeeds) {
  const auto& c = GetParam();
  const FeedSettings feeds = readFeedSettings(c.ini);
  // Value-initialised entries stand for BuiltIn, so a case needs to list only the stations its
  // text changes.
  std::array<StationFeed, kStationCount> expected{};
  for (const Expected& e : c.stations) expected[static_cast<std::size_t>(e.station)] = {e.kind, e.address};
  // Goes through all stations, which also catches a key that changes a neighbour's setting.
  for (const StationIndex k : allStations()) {
    EXPECT_EQ(feeds.of(k).kind, expected[static_cast<std::size_t>(k)].kind) << "station " << k;
    EXPECT_EQ(feeds.of(k).address, expected[static_cast<std::size_t>(k)].address) << "station " << k;
  }
  EXPECT_EQ(feeds.problems, c.problems);
  // Only an address counts as a feed: a text that just turns stations off must give false.
  EXPECT_EQ(feeds.anyFeed(),
            std::any_of(c.stations.begin(), c.stations.end(), [](const Expected& e) { return e.kind == Kind::Feed; }));
}

// Bad values are reported in station order, not file order: verda (7) comes before esp (9)
// although esp stands first. They turn the station off, but a value with a NUL inside is ignored
// and vej stays built-in. The s suffix on that text keeps its NUL bytes; as a plain C string it
// would end at the first. Scheme and host are put in lower case while the path "/Feed" keeps its
// capital. [Feed] is not told again after [FEED], and the pola=off under it has no effect.
INSTANTIATE_TEST_SUITE_P(
    Sections, FeedSettingsTest,
    ::testing::Values(
        FeedsCase{"noSection", "[ZELVARIN]\nmp3= 2\n", {}, {}},
        FeedsCase{"feedsAndOff",
                  "[FEEDS]\npola=https://radio.test/pola/feed.xml\nverda = http://127.0.0.1:8080/verda\ncxri=off\n",
                  {{1, Kind::Feed, "https://radio.test/pola/feed.xml"},
                   {7, Kind::Feed, "http://127.0.0.1:8080/verda"},
                   {0, Kind::Off, ""}},
                  {}},
        FeedsCase{"portUpTo65535",
                  "[FEEDS]\npola=http://127.0.0.1:65535/feed\nverda=http://127.0.0.1:65536/feed\n",
                  {{1, Kind::Feed, "http://127.0.0.1:65535/feed"}, {7, Kind::Off, ""}},
                  {"FEEDS: verda=http://127.0.0.1:65536/feed is not an http or https address or off; the station is "
                   "not read"}},
        FeedsCase{"letterCaseNeverCounts",
                  "[feeds]\nPOLA=HTTPS://Radio.Test/Feed\nVej=OFF\n",
                  {{1, Kind::Feed, "https://radio.test/Feed"}, {11, Kind::Off, ""}},
                  {}},
        FeedsCase{"emptyValueIsNoEntry", "[FEEDS]\npola=\n", {}, {}},
        FeedsCase{"firstKeyCounts", "[FEEDS]\npola=off\npola=https://radio.test/feed\n", {{1, Kind::Off, ""}}, {}},
        FeedsCase{"unknownKeysOnce",
                  "[FEEDS]\npola-=off\nradio=off\nRADIO=off\n",
                  {},
                  {"FEEDS: unknown station key \"pola-\", ignored", "FEEDS: unknown station key \"radio\", ignored"}},
        // A station the listener meant to read otherwise is not read this
        // run, rather than fall back on its built-in pages.
        FeedsCase{"valuesThatAreNoAddressTurnTheStationOff",
                  "[FEEDS]\npola=radio.test/feed\n3zzz=ftp://radio.test/feed\nkubo=http://\nesp=of\n"
                  "verda=htp://radio.test/verda\n",
                  {{1, Kind::Off, ""}, {2, Kind::Off, ""}, {5, Kind::Off, ""}, {9, Kind::Off, ""}, {7, Kind::Off, ""}},
                  {"FEEDS: pola=radio.test/feed is not an http or https address or off; the station is not read",
                   "FEEDS: 3zzz=ftp://radio.test/feed is not an http or https address or off; the station is not read",
                   "FEEDS: kubo=http:// is not an http or https address or off; the station is not read",
                   "FEEDS: verda=htp://radio.test/verda is not an http or https address or off; the station is not "
                   "read",
                   "FEEDS: esp=of is not an http or https address or off; the station is not read"}},
        FeedsCase{"nulAtTheEndDroppedInsideRefused",
                  "[FEEDS]\npola=off\0\nvej=https://v.test/\0feed\n"s,
                  {{1, Kind::Off, ""}},
                  {"FEEDS: vej=https://v.test/\\0feed holds a NUL byte, ignored"}},
        FeedsCase{"sectionOneLetterAway",
                  "[FEED]\npola=off\n[feedss]\n[Feed]\n[FEEDS]\nvej=off\n[HOSTS]\n[FEEDERS]\n",
                  {{11, Kind::Off, ""}},
                  {"[FEED] is not a section ZelVarin reads; did you mean [FEEDS]?",
                   "[feedss] is not a section ZelVarin reads; did you mean [FEEDS]?"}}),
    testing::NamedCase());

struct NearCase {
  const char* a;
  const char* b;
  bool near;
};

TEST(NearNamesTest, OneLetterInOutOrChanged) {
  // Letter case is ignored, and equal names are not near: a right section must not be reported as
  // a misspelt one. "feds" lacks one letter of "FEEDS" and is near; "FEE" lacks two, and "DEEFS"
  // differs in two places, so neither is. The empty name is one letter away from "S".
  for (const NearCase& c :
       {NearCase{"FEED", "FEEDS", true}, NearCase{"FEEDSS", "FEEDS", true}, NearCase{"FEEDZ", "FEEDS", true},
        NearCase{"EEDS", "FEEDS", true}, NearCase{"FXEDS", "FEEDS", true}, NearCase{"feds", "FEEDS", true},
        NearCase{"FEEDS", "FEEDS", false}, NearCase{"feeds", "FEEDS", false}, NearCase{"FEE", "FEEDS", false},
        NearCase{"DEEFS", "FEEDS", false}, NearCase{"", "S", true}, NearCase{"", "", false}})
    EXPECT_EQ(oneLetterAway(c.a, c.b), c.near) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace zelvarin
