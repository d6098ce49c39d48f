// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

// Checks the listing of station 8, whose entries take their date from the file name. The cases
// pass feed text, saved files and expected entries to expectListing. The expected dates come from
// cutting six characters out of the name without checking that they are digits, and a date already
// listed keeps later files of that date out, whether or not it is saved.
constexpr StationIndex kVento = 8;

std::string enclosure(const std::string& address) {
  return "<enclosure url=\"" + address + "\" type=\"audio/mpeg\"/>\n";
}

// Ends in a slash, so a case appends the bare file name or a folder such as "alia/".
const std::string kHost = "http://vento-home.test/podkastoj/";

class VarsoviaVentoTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(VarsoviaVentoTest, ListsOneEntryPerDate) { expectListing(kVento, GetParam()); }

// After a leading "VV_" is dropped, "130301" is cut into 13, 03 and 01 behind a fixed "20". The
// lower-case "vv_130301" keeps its lead and so gives vv, _1 and 30. A "*" inside the date shows as
// "_", so it cannot be taken for the saved mark.
INSTANTIATE_TEST_SUITE_P(
    Feeds, VarsoviaVentoTest,
    ::testing::Values(
        ListerCase{"leadDroppedOrAbsent",
                   {enclosure(kHost + "VV_130301.mp3") + enclosure(kHost + "130302.mp3")},
                   {},
                   {"2013-03-01", "2013-03-02"},
                   {kHost + "VV_130301.mp3", kHost + "130302.mp3"}},
        ListerCase{"dateEndingInAMarkIsNoMark",
                   {enclosure(kHost + "VV_13030*.mp3")},
                   {},
                   {"2013-03-0_"},
                   {kHost + "VV_13030*.mp3"}},
        ListerCase{"sameBroadcastTwiceAndSameDateOtherFileGiveOneEntry",
                   {enclosure(kHost + "VV_130301.mp3") + "<description>&lt;a href=&quot;" + kHost +
                    "VV_130301.mp3&quot;&gt;</description>\n" + enclosure(kHost + "130301_bis.mp3")},
                   {},
                   {"2013-03-01"},
                   {kHost + "VV_130301.mp3"}},
        ListerCase{"savedDateStillStopsLaterLinks",
                   {enclosure(kHost + "VV_130301.mp3") + enclosure(kHost + "alia/130301.mp3")},
                   {"vento-2013-03-01.mp3"},
                   {"2013-03-01*"},
                   {kHost + "VV_130301.mp3"}},
        ListerCase{"lowerCaseLeadIsReadAsDigits",
                   {enclosure(kHost + "vv_130301.mp3")},
                   {},
                   {"20vv-_1-30"},
                   {kHost + "vv_130301.mp3"}},
        ListerCase{"shortNameIsNotRejected", {enclosure(kHost + "ab.mp3")}, {}, {"20ab-.m-p3"}, {kHost + "ab.mp3"}},
        ListerCase{"capitalExtensionIsNoLink", {enclosure(kHost + "VV_130301.MP3")}, {}, {}, {}},
        ListerCase{"feedUnreachable", {std::nullopt}, {}, {}, {}}),
    listerCaseName);

}  // namespace
}  // namespace zelvarin::testing
