// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/listers.h"

#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

// Checks the listing of station 4, whose pages link to broadcasts by date and not to sound files.
// The cases give expectListing the page text and expect two things made from the ten characters
// after "elsendo.php?d=": the shown date with its weekday, and a file address put together from
// parts of them.
constexpr StationIndex kVatikana = 4;
const std::string kSite = "http://vatikana-site.test/";

// The date goes in unchecked, so a case can pass ten characters that are no date.
std::string broadcastLink(const std::string& date) {
  return "<a href=\"elsendo.php?d=" + date + "\">" + date + "</a>\n";
}

class VatikanaTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(VatikanaTest, ListsBroadcastDates) { expectListing(kVatikana, GetParam()); }

// From 2013-03-01 the address takes 2013, 0301 and 130301. With a leading blank the ten characters
// are " 2013-03-0"; trimmed, they leave a one-digit day, hence "030" and "rv13030". Text after the
// tenth character, such as "&x=1", does not count.
INSTANTIATE_TEST_SUITE_P(
    Pages, VatikanaTest,
    ::testing::Values(
        ListerCase{"addressBuiltFromDateWithMark",
                   {broadcastLink("2013-03-01") + broadcastLink("2013-02-24")},
                   {"vatikana-2013-03-01.mp3"},
                   {"2013-03-01(Ve)*", "2013-02-24(Di)"},
                   {kSite + "2013/0301/rv130301.mp3", kSite + "2013/0224/rv130224.mp3"}},
        ListerCase{
            "sameDateOnce",
            {broadcastLink("2013-03-01") + broadcastLink("2013-03-01") + "<a href=\"elsendo.php?d=2013-03-01&x=1\">"},
            {},
            {"2013-03-01(Ve)"},
            {kSite + "2013/0301/rv130301.mp3"}},
        ListerCase{"markerMustMatchExactly",
                   {"<a href='elsendo.php?d=2013-02-25'> <a href= \"elsendo.php?d=2013-02-26\"> "
                    "<a href=\"Elsendo.php?d=2013-02-27\"> <a href=\"elsendo.php?D=2013-02-28\">"},
                   {},
                   {},
                   {}},
        // Not a date: the entry says so; the address still takes its characters.
        ListerCase{"noCalendarDate", {broadcastLink("abcdefghij")}, {}, {"error"}, {kSite + "abcd/fgij/rvcdfgij.mp3"}},
        // The address is built from the ten characters with their blanks trimmed.
        ListerCase{"blanksTrimmedForAddress",
                   {"<a href=\"elsendo.php?d= 2013-03-01\">"},
                   {},
                   {"error"},
                   {kSite + "2013/030/rv13030.mp3"}},
        ListerCase{"pageUnreachable", {std::nullopt}, {}, {}, {}}),
    listerCaseName);

}  // namespace
}  // namespace zelvarin::testing
