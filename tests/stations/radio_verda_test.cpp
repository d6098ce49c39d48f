// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

// Checks the listing of station 7, whose pages give dates and file addresses in separate links.
// Each case names its pages, the files already saved, the entries expected to show and their
// addresses, and expectListing does the comparing. An entry gets its date by position: the n-th
// address takes the n-th date found, wherever the two stand. An entry that is already saved shows
// a trailing "*".
constexpr StationIndex kVerda = 7;

// A programme link whose text ends in "(" + date + ")", and a player link.
std::string dated(const std::string& date) { return "<a href=\"/programoj/e\">Elsendo (" + date + ")</a>\n"; }
// The address goes in as given, so a case can pass a relative one such as "sono/r.mp3", which gets
// no entry and uses up no date.
std::string mp3(const std::string& address) { return "<a href=\"" + address + "\">auxskultu</a>\n"; }

const std::string kA = "http://verda-site.test/sono/a.mp3";
const std::string kB = "http://verda-site.test/sono/b.mp3";
const std::string kC = "http://verda-site.test/sono/c.mp3";

class RadioVerdaTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(RadioVerdaTest, PairsLinksWithDatesByPosition) { expectListing(kVerda, GetParam()); }

// With "2013-03-01" giving no date, the first address takes 2013.3.2 and the second shows an empty
// text, marked because "verda-.mp3" is saved. Leftovers outlive an unreachable page: 2013.3.2 from
// page one goes to the first address of page three.
INSTANTIATE_TEST_SUITE_P(
    Pages, RadioVerdaTest,
    ::testing::Values(
        ListerCase{"monthAndDayGetTwoDigits",
                   {dated("2013.3.1") + mp3(kA) + dated("2013.03.02") + mp3(kB) + dated("2013.12.24") + mp3(kC)},
                   {"verda-2013-03-02.mp3"},
                   {"2013-03-01", "2013-03-02*", "2013-12-24"},
                   {kA, kB, kC}},
        ListerCase{"otherSeparatorGivesNoDateSoPairingShifts",
                   {dated("2013-03-01") + mp3(kA) + dated("2013.3.2") + mp3(kB)},
                   {"verda-.mp3"},
                   {"2013-03-02", "*"},
                   {kA, kB}},
        ListerCase{"relativeLinksUseNoDate",
                   {dated("2013.3.1") + mp3("sono/r.mp3") + dated("2013.3.2") + mp3(kB)},
                   {},
                   {"2013-03-01"},
                   {kB}},
        ListerCase{
            "leftoverDatesGoToNextPagesLinks",
            {dated("2013.3.1") + dated("2013.3.2") + mp3(kA), std::nullopt, dated("2013.3.3") + mp3(kB) + mp3(kC)},
            {},
            {"2013-03-01", "2013-03-02", "2013-03-03"},
            {kA, kB, kC}},
        ListerCase{"unclosedLinkTextRunsOnToTheNextDate",
                   {"<a href=\"/programoj/u\">Elsendo (2013.3.1</a>\n" + dated("2013.3.2") + mp3(kA) + mp3(kB)},
                   {},
                   {"2013-03-02", ""},
                   {kA, kB}},
        ListerCase{"laterParenthesisWithoutDotHidesEarlierDate",
                   {dated("2013.3.1) (ripeto") + mp3(kA) + dated("2013.3.5") + mp3(kB)},
                   {},
                   {"2013-03-05", ""},
                   {kA, kB}},
        ListerCase{"allPagesUnreachable", {std::nullopt, std::nullopt, std::nullopt}, {}, {}, {}}),
    listerCaseName);

}  // namespace
}  // namespace zelvarin::testing
