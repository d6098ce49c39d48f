// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

// Checks the listing of station 11, whose page holds file addresses of two forms. The cases pass
// page text, saved files and expected entries to expectListing. The entries of one form come first
// and those of the other after them, so the expected order can differ from the order on the page.
// Repeats are dropped within a form, and a walk that ends early for one form leaves the other's
// entries in place.
constexpr StationIndex kVocxoj = 11;

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">elsxutu</a>\n"; }

// The two forms of file address the blog uses.
const std::string kFirst = "http://blog-files-1.test/getfile/";
// Neither text contains the other, so an address built from one is not taken for the other form.
const std::string kSecond = "http://blog-service.test/getfile/blog-files.test/";

class VocxojElJapanioTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(VocxojElJapanioTest, ListsEachFileLinkOnce) { expectListing(kVocxoj, GetParam()); }

// A link runs from the last start before ".mp3", so of "img/bildo.jpg" followed by
// "ep/2013-02-11.mp3" only the second is listed. The start before "b/legu.txt" has no ".mp3"
// behind it and ends the walk for the first form, yet "du" of the second form is still listed.
INSTANTIATE_TEST_SUITE_P(
    Pages, VocxojElJapanioTest,
    ::testing::Values(
        ListerCase{"firstFormBeforeSecondWithMark",
                   {anchor(kSecond + "x/2013-02-17.mp3") + anchor(kFirst + "y/2013-02-10.mp3")},
                   {"vej-2013-02-10.mp3"},
                   {"2013-02-10*", "2013-02-17"},
                   {kFirst + "y/2013-02-10.mp3", kSecond + "x/2013-02-17.mp3"}},
        ListerCase{"repeatedLinkOnceButEachFormCounts",
                   {anchor(kFirst + "p/2013-02-10.mp3") + anchor(kFirst + "p/2013-02-10.mp3") +
                    anchor(kSecond + "q/2013-02-10.mp3")},
                   {},
                   {"2013-02-10", "2013-02-10"},
                   {kFirst + "p/2013-02-10.mp3", kSecond + "q/2013-02-10.mp3"}},
        ListerCase{"linkBeginsAtLastStartBeforeItsMp3",
                   {anchor(kFirst + "img/bildo.jpg") + anchor(kFirst + "ep/2013-02-11.mp3")},
                   {},
                   {"2013-02-11"},
                   {kFirst + "ep/2013-02-11.mp3"}},
        ListerCase{"capitalExtensionSwallowedByNextLink",
                   {anchor(kFirst + "a/UNU.MP3") + anchor(kFirst + "b/du.mp3")},
                   {},
                   {"du"},
                   {kFirst + "b/du.mp3"}},
        ListerCase{"startWithoutMp3AfterItEndsTheWalk",
                   {anchor(kSecond + "c/du.mp3") + anchor(kFirst + "a/unu.mp3") + anchor(kFirst + "b/legu.txt")},
                   {},
                   {"unu", "du"},
                   {kFirst + "a/unu.mp3", kSecond + "c/du.mp3"}},
        ListerCase{"secondFormAlone", {anchor(kSecond + "z/tri.mp3")}, {}, {"tri"}, {kSecond + "z/tri.mp3"}},
        ListerCase{"pageUnreachable", {std::nullopt}, {}, {}, {}}),
    listerCaseName);

}  // namespace
}  // namespace zelvarin::testing
