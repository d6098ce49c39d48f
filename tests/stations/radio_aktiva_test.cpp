#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

constexpr StationIndex kAktiva = 10;

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">auxskultu</a>\n"; }

const std::string kSite = "http://ameriko-site.test/sono/";

class RadioAktivaTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(RadioAktivaTest, ListsShortNames) { expectListing(kAktiva, GetParam()); }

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

}  // namespace
}  // namespace zelvarin::testing
