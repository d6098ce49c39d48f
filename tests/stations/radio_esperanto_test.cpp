// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

// Checks that station 9's lister shows each file by its name without the extension and lists a
// file name once, whatever folder or host it comes from. Characters such as "*", "#" and "@"
// become "_" in the shown name, and the saved file is looked up under that changed name. Each row
// runs through expectListing with a single scripted page.
constexpr StationIndex kEsperanto = 9;

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">elsxutu</a>\n"; }

// Forty-nine characters, to show that this lister does not shorten names.
const std::string kLongName = "radio-esperanto-elsendo-numero-123-kun-longa-nomo";

class RadioEsperantoTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(RadioEsperantoTest, ListsEachFileOnceByName) { expectListing(kEsperanto, GetParam()); }

// In "kanto_*" the "_" replaces the star of the address and the final "*" is the saved mark, found
// through esp-kanto_.mp3. A file whose name ends an earlier one counts as listed, so "b.mp3" after
// "ab.mp3" is dropped, while the reverse order keeps both. The slash must be at least the fourth
// character: "abc/d.mp3" is taken, "ab/c.mp3" is not.
INSTANTIATE_TEST_SUITE_P(
    Pages, RadioEsperantoTest,
    ::testing::Values(
        ListerCase{"nameWithoutExtensionAndMark",
                   {anchor("http://e.test/a/podkasto-123.mp3") + anchor("http://e.test/a/" + kLongName + ".mp3")},
                   {"esp-podkasto-123.mp3"},
                   {"podkasto-123*", kLongName},
                   {"http://e.test/a/podkasto-123.mp3", "http://e.test/a/" + kLongName + ".mp3"}},
        ListerCase{"markAtTheEndOfTheNameIsNoMark",
                   {anchor("http://e.test/a/kanto*.mp3") + anchor("http://e.test/a/vico#@.mp3")},
                   {"esp-kanto_.mp3"},
                   {"kanto_*", "vico__"},
                   {"http://e.test/a/kanto*.mp3", "http://e.test/a/vico#@.mp3"}},
        // Nothing but marks: every one of them, the first included, is "_".
        ListerCase{"nameOfMarksOnly",
                   {anchor("http://e.test/a/#.mp3") + anchor("http://e.test/b/*@.mp3")},
                   {"esp-_.mp3"},
                   {"_*", "__"},
                   {"http://e.test/a/#.mp3", "http://e.test/b/*@.mp3"}},
        ListerCase{
            "sameFileInOtherFolderOrHostOnce",
            {anchor("http://e.test/a/ep.mp3") + anchor("http://e.test/b/ep.mp3") + anchor("http://f.test/ep.mp3")},
            {},
            {"ep"},
            {"http://e.test/a/ep.mp3"}},
        ListerCase{"nameEndingAnEarlierNameCountsAsListed",
                   {anchor("http://e.test/ab.mp3") + anchor("http://e.test/b.mp3")},
                   {},
                   {"ab"},
                   {"http://e.test/ab.mp3"}},
        ListerCase{"longerNameAfterItsEndIsNew",
                   {anchor("http://e.test/b.mp3") + anchor("http://e.test/ab.mp3")},
                   {},
                   {"b", "ab"},
                   {"http://e.test/b.mp3", "http://e.test/ab.mp3"}},
        ListerCase{"slashFromTheFourthCharacterOnly",
                   {"<enclosure url='ab/c.mp3'/><enclosure url='abc/d.mp3'/><enclosure url='plain.mp3'/>"},
                   {},
                   {"d"},
                   {"abc/d.mp3"}},
        ListerCase{"pageUnreachable", {std::nullopt}, {}, {}, {}}),
    listerCaseName);

}  // namespace
}  // namespace zelvarin::testing
