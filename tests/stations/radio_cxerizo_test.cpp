// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "stations/lister_fixture.h"
#include "support/entries.h"

namespace zelvarin::testing {
namespace {

// Checks that station 12's lister takes .mp3 links below its podcast folder and finds each name by
// reading back from the end of the address. A leading "radiocxerizo" is dropped when its case
// matches. The rows go through expectListing and cover names, repeats and the saved mark; a
// separate test uses real files to check where the mark looks when a name holds dots and slashes.
constexpr StationIndex kCxerizo = 12;

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">auxskultu</a>\n"; }

// The podcast folder, where every file link starts.
const std::string kFolder = "http://cxerizo-site.test/podkasto/";

class RadioCxerizoTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(RadioCxerizoTest, TakesNamesBackwards) { expectListing(kCxerizo, GetParam()); }

// A slash ends the name only when at least eleven characters, extension counted, follow it.
// "abcdefg.mp3" has eleven and stops there; "abcdef.mp3" has ten, so reading goes on to the next
// slash and gives "x/abcdef". "ab.mp3" runs back to the folder's own slash and shows as "/ab".
// Repeats are judged by address, so one name in two folders is listed twice.
INSTANTIATE_TEST_SUITE_P(
    Pages, RadioCxerizoTest,
    ::testing::Values(ListerCase{"programmeNameDroppedWithMark",
                                 {anchor(kFolder + "radiocxerizo2013-03-01.mp3")},
                                 {"cxerizo-2013-03-01.mp3"},
                                 {"2013-03-01*"},
                                 {kFolder + "radiocxerizo2013-03-01.mp3"}},
                      ListerCase{"longNameEndsAtItsSlash",
                                 {anchor(kFolder + "2013/03/radiocxerizo-a.mp3")},
                                 {},
                                 {"-a"},
                                 {kFolder + "2013/03/radiocxerizo-a.mp3"}},
                      ListerCase{"shortNameTakesFoldersInFront",
                                 {anchor(kFolder + "2013/ep5.mp3") + anchor(kFolder + "ab.mp3")},
                                 {},
                                 {"2013/ep5", "/ab"},
                                 {kFolder + "2013/ep5.mp3", kFolder + "ab.mp3"}},
                      ListerCase{"tenCharactersStillTakeTheSlashElevenDoNot",
                                 {anchor(kFolder + "x/abcdef.mp3") + anchor(kFolder + "x/abcdefg.mp3")},
                                 {},
                                 {"x/abcdef", "abcdefg"},
                                 {kFolder + "x/abcdef.mp3", kFolder + "x/abcdefg.mp3"}},
                      ListerCase{"leadInOtherCaseKept",
                                 {anchor(kFolder + "Radiocxerizo-2013.mp3")},
                                 {},
                                 {"Radiocxerizo-2013"},
                                 {kFolder + "Radiocxerizo-2013.mp3"}},
                      ListerCase{
                          "repeatedLinkOnceSameNameTwice",
                          {anchor(kFolder + "a/radiocxerizo2013-03-01.mp3") +
                           anchor(kFolder + "a/radiocxerizo2013-03-01.mp3") + anchor(kFolder + "b/2013-03-01.mp3")},
                          {},
                          {"2013-03-01", "2013-03-01"},
                          {kFolder + "a/radiocxerizo2013-03-01.mp3", kFolder + "b/2013-03-01.mp3"}},
                      ListerCase{"otherFolderAndCapitalExtensionGiveNothing",
                                 {anchor("http://cxerizo-site.test/aliaj/radiocxerizo-x.mp3") +
                                  anchor(kFolder + "a/Unu.MP3") + anchor(kFolder + "b/radiocxerizo-du.mp3")},
                                 {},
                                 {"-du"},
                                 {kFolder + "b/radiocxerizo-du.mp3"}},
                      ListerCase{"pageUnreachable", {std::nullopt}, {}, {}, {}}),
    listerCaseName);

// Names come from page text: the saved mark looks only inside the download
// folder, whatever dots and slashes the name holds.
TEST(RadioCxerizoMarks, NameFromThePageCannotLeaveTheDownloadFolder) {
  ListerFixture f;
  // On POSIX systems "cxerizo-/../x.mp3" resolves only if the directory "cxerizo-" exists. Without
  // it the file below could not be reached by that path, and the test would pass whatever the
  // lister did with the slashes.
  std::filesystem::create_directory(f.folder.path() / "cxerizo-");
  f.folder.file("x.mp3");  // where "cxerizo-" + "/../x" + ".mp3" would point
  // "../x.mp3" is too short to end at its slash, so the name keeps the folder part and becomes
  // "/../x".
  f.pages.page(f.pageUrls(kCxerizo).front(), anchor(kFolder + "../x.mp3"));
  f.run(kCxerizo);
  // The missing "*" is what is being tested: x.mp3 exists, but must not count as this broadcast's
  // saved file.
  EXPECT_EQ(testing::shownTexts(f.state.station(kCxerizo)), std::vector<std::string>{"/../x"});
}

}  // namespace
}  // namespace zelvarin::testing
