// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/listers.h"

#include <gtest/gtest.h>

#include "stations/lister_fixture.h"
#include "support/entries.h"

namespace zelvarin::testing {
namespace {

constexpr StationIndex kChina = 0;
// An entry's text is a letter for the page, a dash, and what follows this prefix without the
// extension: 2013/0301.mp3 on the first page becomes "n-2013/0301". The same link on the second
// page adds nothing, while 0302.mp3, found only there, becomes "c-0302".
const std::string kArchive = "mms://cri-mms.test/esperanto/";
// Entries are told apart by address and not by text: a.wma under both prefixes gives "i-a" twice.
const std::string kAltArchive = "mms://cri-mms-alt.test/esperanto/";

// The text after the address matters: where .mp3 is looked for, a link to x.wma runs on through
// the quote and the tag to the .mp3 of the next link, and all of that becomes its address and
// text.
std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">x</a>\n"; }

class ChinaRadioTest : public ::testing::TestWithParam<ListerCase> {};

// One check for all the cases. Their pages are given by position, so an empty string keeps the
// place of a page that has no links, and std::nullopt stands for one that fails to load.
TEST_P(ChinaRadioTest, ListsArchiveLinks) { expectListing(kChina, GetParam()); }

// Pages in order: info, china, cri (scanned for both prefixes), music, video.
INSTANTIATE_TEST_SUITE_P(
    Pages, ChinaRadioTest,
    ::testing::Values(ListerCase{"oneEntryPerLinkWithFirstCode",
                                 {anchor(kArchive + "2013/0301.mp3") + anchor(kArchive + "2013/0301.mp3"),
                                  anchor(kArchive + "2013/0301.mp3") + anchor(kArchive + "0302.mp3")},
                                 {"cxri-0302.mp3"},  // station 0 never marks
                                 {"n-2013/0301", "c-0302"},
                                 {kArchive + "2013/0301.mp3", kArchive + "0302.mp3"}},
                      // Page text ends in no mark here either, and nothing is saved.
                      ListerCase{"markSymbolsAtTheEndBecomeUnderscores",
                                 {anchor(kArchive + "kanto*.mp3") + anchor(kArchive + "vico#@.mp3")},
                                 {"cxri-n-kanto_.mp3", "cxri-kanto_.mp3"},
                                 {"n-kanto_", "n-vico__"},
                                 {kArchive + "kanto*.mp3", kArchive + "vico#@.mp3"}},
                      ListerCase{"criEndsAtFirstOfWmaAndMp3AndScansAlternative",
                                 {"", "",
                                  anchor(kArchive + "a.wma") + anchor(kArchive + "b.mp3") + "later.wma " +
                                      anchor(kAltArchive + "a.wma")},
                                 {},
                                 {"i-a", "i-b", "i-a"},
                                 {kArchive + "a.wma", kArchive + "b.mp3", kAltArchive + "a.wma"}},
                      ListerCase{"otherExtensionRunsOnToNextMp3",
                                 {anchor(kArchive + "x.wma") + anchor(kArchive + "y.mp3")},
                                 {},
                                 {"n-x.wma\">x</a>\n<a href=\"" + kArchive + "y", "n-y"},
                                 {kArchive + "x.wma\">x</a>\n<a href=\"" + kArchive + "y.mp3", kArchive + "y.mp3"}},
                      ListerCase{"videoOnlyTopFolderClips",
                                 {"", "", "", "", anchor(kArchive + "sub/clip.wmv") + anchor(kArchive + "clip2.wmv")},
                                 {},
                                 {"v-clip2"},
                                 {kArchive + "clip2.wmv"}},
                      ListerCase{"markerMustMatchExactly",
                                 {"<a HREF=\"" + kArchive + "a.mp3\"> <a href='" + kArchive +
                                      "b.mp3'> <a href=\"mms://cri-mms.test/Esperanto/c.mp3\">",
                                  "", "", anchor(kArchive + "tune.ogg")},
                                 {},
                                 {},
                                 {}},
                      ListerCase{"failedPagesAddNothing",
                                 {std::nullopt, anchor(kArchive + "c.mp3"), std::nullopt, std::nullopt, std::nullopt},
                                 {},
                                 {"c-c"},
                                 {kArchive + "c.mp3"}}),
    listerCaseName);

TEST(ChinaRadio, KnownLinksAreTheOnesGatheredSoFar) {
  ListerFixture f;
  auto& list = f.state.station(kChina);
  // Gathers one entry, which takes index 0; the next free index is therefore 1.
  testing::addShown(f.state, kChina, "n-a", kArchive + "a.mp3");
  list.setUrl(1, kArchive + "b.mp3");  // beyond the count: not gathered
  EXPECT_TRUE(isKnownChinaLink(f.state.station(0), kArchive + "a.mp3"));
  // Addresses are compared with case, so A.mp3 is a different link from a.mp3.
  EXPECT_FALSE(isKnownChinaLink(f.state.station(0), kArchive + "A.mp3"));
  // The address is stored at index 1 but lies past the count, so the search must stop at the count
  // and not at the first empty slot.
  EXPECT_FALSE(isKnownChinaLink(f.state.station(0), kArchive + "b.mp3"));
}

// A host name holding an extension must not end a link inside its prefix.
TEST(ChinaRadio, LinkEndsAfterThePrefix) {
  ListerFixture f;
  // Has to come before the run, and must agree with the prefix written out below, because the
  // lister looks for links under the host set here.
  f.state.hosts.set(HostKey::CriMms, "media.mp3.test");
  const std::string archive = "mms://media.mp3.test/esperanto/";
  // Gives each of the station's pages an empty body first; the next line then puts the one link on
  // the first page, so the entry can come from nowhere else.
  for (const auto& url : f.pageUrls(kChina)) f.pages.page(url, "");
  f.pages.page(f.pageUrls(kChina)[0], anchor(archive + "f.mp3"));
  f.run(kChina);
  EXPECT_EQ(testing::shownTexts(f.state.station(kChina)), std::vector<std::string>{"n-f"});
}

}  // namespace
}  // namespace zelvarin::testing
