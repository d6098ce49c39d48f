// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/listers.h"

#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

// Checks how station 5's lister turns links into one exact folder into dated entries. Each row
// gives the page text, the files already saved and the entries and URLs expected, and
// expectListing plays it through a fresh fixture. A repeated link is listed again, and a date that
// is already saved gets a "*".
constexpr StationIndex kKubo = 5;
const std::string kFolder = "http://kubo-site.test/eo/audio/mp3/Esperanto-";

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">sono</a>\n"; }

class HavanoKuboTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(HavanoKuboTest, ListsFolderFiles) { expectListing(kKubo, GetParam()); }

// The twelve characters after the folder prefix are read by position: day at 0, month at 3, two
// year digits at 6 with "20" put in front. "10-02-2013.m" therefore gives year 20 and shows as
// 2020-02-10, while the tail "eranto-10-02" gives "er", "nt" and "-1", shown as 20-1-nt-er. The
// prefix must match exactly, down to the capital "E".
INSTANTIATE_TEST_SUITE_P(
    Pages, HavanoKuboTest,
    ::testing::Values(
        ListerCase{"dayMonthYearReadWithMark",
                   {anchor(kFolder + "10-02-13.mp3") + anchor(kFolder + "03-03-13.mp3")},
                   {"kubo-2013-02-10.mp3"},
                   {"2013-02-10*", "2013-03-03"},
                   {kFolder + "10-02-13.mp3", kFolder + "03-03-13.mp3"}},
        ListerCase{"noDuplicateTest",
                   {anchor(kFolder + "10-02-13.mp3") + anchor(kFolder + "10-02-13.mp3")},
                   {},
                   {"2013-02-10", "2013-02-10"},
                   {kFolder + "10-02-13.mp3", kFolder + "10-02-13.mp3"}},
        // Twelve characters are taken, whatever the name is.
        ListerCase{
            "nameCutAfterTwelve", {anchor(kFolder + "10-02-2013.mp3")}, {}, {"2020-02-10"}, {kFolder + "10-02-2013.m"}},
        // A page that ends inside the name: the last twelve characters of
        // what is there are read, the folder's own among them.
        ListerCase{"pageEndsInsideName",
                   {anchor(kFolder + "03-03-13.mp3") + kFolder + "10-02"},
                   {},
                   {"2013-03-03", "20-1-nt-er"},
                   {kFolder + "03-03-13.mp3", kFolder + "10-02"}},
        ListerCase{"otherFolderOrHostNotListed",
                   {anchor("http://kubo-site.test/eo/audio/Esperanto-10-02-13.mp3") +
                    anchor("http://mirror.test/eo/audio/mp3/Esperanto-10-02-13.mp3") +
                    anchor("http://kubo-site.test/eo/audio/mp3/esperanto-10-02-13.mp3")},
                   {},
                   {},
                   {}},
        ListerCase{"pageUnreachable", {std::nullopt}, {}, {}, {}}),
    listerCaseName);

}  // namespace
}  // namespace zelvarin::testing
