// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

// Checks that station 10's lister shows each file under a short name and keeps one entry per short
// name. A later link with the same short name replaces the address but leaves the entry in its
// place. The table covers the shortening, the saved mark and a failed page through expectListing;
// a separate test drives the fixture directly to see what happens when no URL slot is left.
constexpr StationIndex kAktiva = 10;

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">auxskultu</a>\n"; }

const std::string kSite = "http://ameriko-site.test/sono/";

class RadioAktivaTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(RadioAktivaTest, ListsShortNames) { expectListing(kAktiva, GetParam()); }

// Length is counted without ".mp3". "radioaktiva-x-2013-03-01" is cut to its last thirteen
// characters, "-x-2013-03-01", and then loses the leading hyphen. "show-2013-03-01" has fifteen,
// so both of its links become "ow-2013-03-01" and share one entry, which ends up with the address
// from folder 2.
INSTANTIATE_TEST_SUITE_P(
    Pages, RadioAktivaTest,
    ::testing::Values(ListerCase{"upToThirteenKeptWholeEvenWithHyphen",
                                 {anchor(kSite + "-short.mp3") + anchor(kSite + "abcdefghijklm.mp3")},
                                 {},
                                 {"-short", "abcdefghijklm"},
                                 {kSite + "-short.mp3", kSite + "abcdefghijklm.mp3"}},
                      ListerCase{
                          "longerCutToLastThirteenThenHyphenDropped",
                          {anchor(kSite + "abcdefghijklmn.mp3") + anchor(kSite + "radioaktiva-x-2013-03-01.mp3")},
                          {},
                          {"bcdefghijklmn", "x-2013-03-01"},
                          {kSite + "abcdefghijklmn.mp3", kSite + "radioaktiva-x-2013-03-01.mp3"}},
                      // Thirteen characters are short enough to keep their "-"; fourteen
                      // are cut to thirteen, which then start after it.
                      ListerCase{"thirteenFromHyphenKeptFourteenCut",
                                 {anchor(kSite + "-abcdefghijkl.mp3") + anchor(kSite + "-nopqrstuvwxyz.mp3")},
                                 {},
                                 {"-abcdefghijkl", "nopqrstuvwxyz"},
                                 {kSite + "-abcdefghijkl.mp3", kSite + "-nopqrstuvwxyz.mp3"}},
                      ListerCase{"sameShortNameKeepsFirstPlaceAndLastLink",
                                 {anchor(kSite + "1/show-2013-03-01.mp3") + anchor(kSite + "other.mp3") +
                                  anchor(kSite + "2/show-2013-03-01.mp3")},
                                 {},
                                 {"ow-2013-03-01", "other"},
                                 {kSite + "2/show-2013-03-01.mp3", kSite + "other.mp3"}},
                      ListerCase{"savedEntryStillTakesLaterLink",
                                 {anchor(kSite + "a/other.mp3") + anchor(kSite + "b/other.mp3")},
                                 {"aktiva-other.mp3"},
                                 {"other*"},
                                 {kSite + "b/other.mp3"}},
                      ListerCase{"pageUnreachable", {std::nullopt}, {}, {}, {}}),
    listerCaseName);

// Once every URL slot is taken, a later link of a listed name still becomes
// that entry's address, and a link of a new name is dropped.
TEST(RadioAktivaFullTest, FullListStillTakesLaterLinksOfItsNames) {
  ListerFixture f;
  const EpisodeList& list = f.state.station(kAktiva);
  const int slots = list.urlSlots();
  std::string page;
  // Fills all slots but one. The names are distinct and under thirteen characters, so none is
  // shortened into another.
  for (int i = 0; i < slots - 1; ++i) page += anchor(kSite + "ep" + std::to_string(1000 + i) + ".mp3");
  // The order is the point: ep1000 gets a second link while a slot is free, "last" takes that
  // slot, and "new" finds none. The second links of ep1003 and "last" come after the dropped one,
  // which shows that a full list does not end the walk. Entry 3 is ep1003 only with at least five
  // slots.
  page += anchor(kSite + "x/ep1000.mp3") + anchor(kSite + "last.mp3") + anchor(kSite + "new.mp3") +
          anchor(kSite + "y/ep1003.mp3") + anchor(kSite + "z/last.mp3");
  f.pages.page(f.pageUrls(kAktiva).front(), page);
  f.run(kAktiva);
  // A shorter list must stop the test here, since the checks below index up to slots - 1.
  ASSERT_EQ(list.size(), slots);
  EXPECT_EQ(list.count, slots);
  EXPECT_EQ(list.entry(slots - 1).text, "last");
  EXPECT_EQ(list.urlOf(0), kSite + "x/ep1000.mp3");
  EXPECT_EQ(list.urlOf(3), kSite + "y/ep1003.mp3");
  EXPECT_EQ(list.urlOf(slots - 1), kSite + "z/last.mp3");
  // ep1001 had no second link, so its first address must still stand.
  EXPECT_EQ(list.urlOf(1), kSite + "ep1001.mp3");
}

}  // namespace
}  // namespace zelvarin::testing
