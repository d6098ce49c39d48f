// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_files/saved_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "fakes/fakes.h"
#include "support/case_names.h"
#include "support/entries.h"

namespace zelvarin {
namespace {

using testing::FakeDisk;
using testing::TempFolder;

// Fills station lists with entry texts, lets the code under test change their marks, and compares
// the texts that result. In a text "*" stands for saved, "#" for queued and "@" for downloading.
// One group of tests hands over a single file name to mark or unmark; the other compares whole
// lists with the files in a temporary download folder. Both work on the fixture's shared state, so
// the entries must be filled in before the call.
class SavedMarksTest : public ::testing::Test {
 protected:
  // The body runs once the members exist, so folder already has its path when the state takes it
  // over.
  SavedMarksTest() { state.downloadFolder = folder.str(); }
  void fill(StationIndex k, const std::vector<std::string>& texts) {
    for (const auto& t : texts) testing::addShown(state, k, t, "http://h/" + t);
  }
  // Counts n from 0: entry(1, 1) is the second entry of station 1.
  std::string entry(StationIndex k, int n) const { return testing::shownEntry(state, k, n); }

  TempFolder folder;
  SharedState state;
  FakeDisk disk;
};

struct MarkCase {
  const char* name;
  StationIndex station;
  std::vector<std::string> entries;
  // May come with a folder in front; the station is told by the prefix before the first hyphen of
  // the bare name.
  std::string fileName;
  // True sets the "*", false takes it away.
  bool add;
  std::vector<std::string> expected;
};

// Takes WithParamInterface and not TestWithParam, because SavedMarksTest already brings the one
// ::testing::Test base a fixture may have.
class MarkSavedTest : public SavedMarksTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkSavedTest, ChangesTheEntryOfTheFile) {
  const auto& c = GetParam();
  fill(c.station, c.entries);
  // No disk is passed and none of the named files is created: the name alone decides which entry
  // changes.
  markSaved(state, c.fileName, c.add);
  EXPECT_EQ(testing::shownTexts(state.station(c.station)), c.expected);
}

// An entry matches through the file name it would be saved under. "2008-02-26(Ma)" of station 1
// answers to "pola-2008-02-26.mp3", without the day, and "a/b" of station 9 to "esp-a_b.mp3".
// Setting a mark that is there adds no second one, and a new "*" goes behind a "#". An entry with
// "@" keeps its text, and so do the entries of stations 10 and 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkSavedTest,
    ::testing::Values(
        MarkCase{"bareNameRemoves",
                 1,
                 {"2008-02-25(Lu)*", "2008-02-26(Ma)*"},
                 "pola-2008-02-26.mp3",
                 false,
                 {"2008-02-25(Lu)*", "2008-02-26(Ma)"}},
        MarkCase{"anyDayAbbreviation", 1, {"2008-02-26(Di)*"}, "pola-2008-02-26.mp3", false, {"2008-02-26(Di)"}},
        MarkCase{"withFolder", 2, {"2008-02-26*"}, "/some/dir.x/3zzz-2008-02-26.mp3", false, {"2008-02-26"}},
        MarkCase{
            "addsOnce", 2, {"2008-02-26", "2008-02-27*"}, "3zzz-2008-02-27.mp3", true, {"2008-02-26", "2008-02-27*"}},
        MarkCase{"adds", 2, {"2008-02-26"}, "3zzz-2008-02-26.mp3", true, {"2008-02-26*"}},
        MarkCase{"removeUnmarkedKeepsIt", 2, {"2008-02-26"}, "3zzz-2008-02-26.mp3", false, {"2008-02-26"}},
        MarkCase{"onlyFirstContaining", 3, {"prog*", "prog2*"}, "boanova-prog.mp3", false, {"prog", "prog2*"}},
        MarkCase{"dotInTheName", 6, {"ep.1*"}, "esret-ep.1.mp3", false, {"ep.1"}},
        // Only the entry saved under exactly the file's name.
        MarkCase{"nameHoldingTheFilesNameIsAnother",
                 3,
                 {"Programo 12*", "Programo 1*"},
                 "boanova-Programo 1.mp3",
                 false,
                 {"Programo 12*", "Programo 1"}},
        MarkCase{"strayFileUnmarksNothing", 1, {"2008-02-26(Ma)*"}, "pola-2.mp3", false, {"2008-02-26(Ma)*"}},
        MarkCase{"otherExtensionIsAnotherFile", 2, {"2013-02-25*"}, "3zzz-2013-02-25.mpga", false, {"2013-02-25*"}},
        // S on a saved entry leaves "*#": its file still there, it stays queued.
        MarkCase{
            "savedAndQueuedAgainKeepsItsMarks", 2, {"2008-02-26*#"}, "3zzz-2008-02-26.mp3", true, {"2008-02-26*#"}},
        MarkCase{
            "nameStationSavedAndQueuedAgain", 3, {"Programo 1*#"}, "boanova-Programo 1.mp3", true, {"Programo 1*#"}},
        MarkCase{"removingKeepsTheQueueMark", 3, {"Programo 1*#"}, "boanova-Programo 1.mp3", false, {"Programo 1#"}},
        MarkCase{"unsafeNameAgreesWithFile", 9, {"a/b*"}, "esp-a_b.mp3", false, {"a/b"}},
        MarkCase{"station10Untouched", 10, {"prog*"}, "aktiva-prog.mp3", false, {"prog*"}},
        MarkCase{"station12Untouched", 12, {"prog*"}, "cxerizo-prog.mp3", false, {"prog*"}},
        MarkCase{"noDash", 2, {"2008-02-26*"}, "20080226.mp3", false, {"2008-02-26*"}},
        MarkCase{"unknownPrefix", 2, {"2008-02-26*"}, "xyz-2008-02-26.mp3", false, {"2008-02-26*"}},
        MarkCase{"noEntryHoldsIt", 2, {"2008-02-26*"}, "3zzz-2009-01-01.mp3", false, {"2008-02-26*"}},
        MarkCase{"queuedFoundSavedStaysQueued", 2, {"2008-02-26#"}, "3zzz-2008-02-26.mp3", true, {"2008-02-26#*"}},
        MarkCase{"downloadingLeftAlone", 2, {"2008-02-26@"}, "3zzz-2008-02-26.mp3", true, {"2008-02-26@"}},
        MarkCase{"downloadingQueuedLeftAlone", 2, {"2008-02-26@#"}, "3zzz-2008-02-26.mp3", true, {"2008-02-26@#"}}),
    testing::NamedCase());

// Station 1 is left empty, which must not end the refresh before station 2. The single call both
// takes away a mark whose file is missing and sets one whose file is there.
TEST_F(SavedMarksTest, RefreshNeedsNoEntryOfStationOne) {
  fill(2, {"2008-02-26*", "2008-02-19"});
  folder.file("3zzz-2008-02-19.mp3");
  refreshSavedMarks(state, disk);
  EXPECT_EQ(testing::shownTexts(state.station(2)), (std::vector<std::string>{"2008-02-26", "2008-02-19*"}));
}

TEST_F(SavedMarksTest, RefreshFollowsTheDownloadFolder) {
  fill(1, {"2008-02-26(Ma)*", "2008-02-27(Me)"});
  fill(3, {"prog2*", "prog"});
  fill(6, {"Kongreso*#"});
  fill(9, {"a/b"});
  // No file is made for this entry, yet it keeps its "*" through each refresh below: station 10 is
  // left out of the marking.
  fill(10, {"aktiva*"});
  folder.file("pola-2008-02-27.mp3");
  folder.file("boanova-prog2.mp3");
  folder.file("esret-Kongreso.mp3");
  folder.file("esp-a_b.mp3");
  TempFolder empty;

  refreshSavedMarks(state, disk);
  EXPECT_EQ(testing::shownTexts(state.station(1)), (std::vector<std::string>{"2008-02-26(Ma)", "2008-02-27(Me)*"}));
  // Each entry by its own file, even where one name holds another.
  EXPECT_EQ(testing::shownTexts(state.station(3)), (std::vector<std::string>{"prog2*", "prog"}));
  // The name part of a saved entry queued again is its name without either
  // mark; found again, it keeps both.
  EXPECT_EQ(entry(6, 0), "Kongreso*#");
  EXPECT_EQ(entry(9, 0), "a/b*");

  // A copy, needed because the next line overwrites the path that the last step goes back to.
  const std::string saved = state.downloadFolder;
  // With no files in the new folder, the marks set a moment ago must all go, apart from that of
  // station 10.
  state.downloadFolder = empty.str();
  refreshSavedMarks(state, disk);
  EXPECT_EQ(testing::shownTexts(state.station(1)), (std::vector<std::string>{"2008-02-26(Ma)", "2008-02-27(Me)"}));
  EXPECT_EQ(entry(3, 0), "prog2");
  EXPECT_EQ(entry(9, 0), "a/b");
  EXPECT_EQ(entry(10, 0), "aktiva*");

  // The same folder with a slash at its end has to find the same files, so the marks come back.
  state.downloadFolder = saved + "/";
  refreshSavedMarks(state, disk);
  EXPECT_EQ(entry(1, 1), "2008-02-27(Me)*");
  EXPECT_EQ(entry(3, 0), "prog2*");
  EXPECT_EQ(entry(9, 0), "a/b*");
}

}  // namespace
}  // namespace zelvarin
