// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_keys/list_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "downloads/download_fixture.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using testing::DownloadFixture;

// A key in a station list: what it does to the selected entry.
struct Key {
  const char* name;
  StationIndex k;
  std::string text;
  // Only the sign counts: from 0 up, the test passes the index addEntry returned, not this number.
  int selected;  // -1: none; else the entry
  int keyCode;
  bool shiftAlone;
  // The whole text of the entry, marks included, so a lost or doubled mark shows.
  std::string after;
  // What stationListKey must return. It is false for S and Space even when they change the entry,
  // and true for Shift with Left or Right on a selected entry even when nothing changes.
  bool actedAsMark;
};

class StationListKeyTest : public ::testing::TestWithParam<Key> {};

TEST_P(StationListKeyTest, ChangesTheSelectedEntry) {
  const Key& c = GetParam();
  DownloadFixture f;
  const int n = f.addEntry(c.k, c.text, "http://radio.test/a.mp3");
  // The focused station and the station passed in are the same in every row, so no row covers a
  // key sent to an unfocused list.
  f.state.focusedStation = c.k;
  EXPECT_EQ(stationListKey(f.app, f.view, c.k, c.selected < 0 ? -1 : n, c.keyCode, c.shiftAlone), c.actedAsMark);
  EXPECT_EQ(f.entry(c.k, n), c.after);
  // Queueing only edits the entry's marks; a row that started a transfer would fail here.
  EXPECT_TRUE(f.fakeTransfer.calls.empty());
}

// S appends "#" whatever the text ends in, so "2013-03-01#" becomes "2013-03-01##". Space takes
// one "#" off the end and leaves a final "*" alone. Shift with an arrow leaves a saved entry as it
// is, yet still returns true. Station 0 keeps its text under all of these keys, and without a
// selection no key changes anything or returns true.
INSTANTIATE_TEST_SUITE_P(
    Keys, StationListKeyTest,
    ::testing::Values(Key{"SQueues", 2, "2013-03-01", 0, kKeyS, false, "2013-03-01#", false},
                      Key{"SAppendsWhateverTheLastCharacter", 2, "2013-03-01*", 0, kKeyS, true, "2013-03-01*#", false},
                      Key{"SAgainAppendsAnother", 2, "2013-03-01#", 0, kKeyS, false, "2013-03-01##", false},
                      Key{"SAfterSavedAndQueued", 2, "2013-03-01*#", 0, kKeyS, false, "2013-03-01*##", false},
                      Key{"SDuringItsDownload", 2, "2013-03-01@", 0, kKeyS, false, "2013-03-01@#", false},
                      Key{"SNeverOnStation0", 0, "2013-03-01", 0, kKeyS, false, "2013-03-01", false},
                      Key{"SpaceUnqueues", 2, "2013-03-01#", 0, kKeySpace, false, "2013-03-01", false},
                      Key{"SpaceRemovesOneMarkOnly", 2, "2013-03-01##", 0, kKeySpace, false, "2013-03-01#", false},
                      Key{"SpaceLeavesOtherEntries", 2, "2013-03-01*", 0, kKeySpace, false, "2013-03-01*", false},
                      Key{"SpaceNeverOnStation0", 0, "2013-03-01#", 0, kKeySpace, false, "2013-03-01#", false},
                      Key{"ShiftLeftMarks", 2, "2013-03-01", 0, kKeyLeft, true, "2013-03-01#", true},
                      Key{"ShiftRightMarks", 2, "2013-03-01", 0, kKeyRight, true, "2013-03-01#", true},
                      Key{"ShiftRightLeavesASavedEntry", 2, "2013-03-01*", 0, kKeyRight, true, "2013-03-01*", true},
                      Key{"ShiftRightOnStation0GivesFocusOnly", 0, "2013-03-01", 0, kKeyRight, true, "2013-03-01",
                          true},
                      Key{"PlainLeftIsTheListsOwn", 2, "2013-03-01", 0, kKeyLeft, false, "2013-03-01", false},
                      Key{"OtherKeyDoesNothing", 2, "2013-03-01", 0, 65, true, "2013-03-01", false},
                      Key{"NoSelectionS", 2, "2013-03-01", -1, kKeyS, false, "2013-03-01", false},
                      Key{"NoSelectionSpace", 2, "2013-03-01#", -1, kKeySpace, false, "2013-03-01#", false},
                      Key{"NoSelectionShiftLeft", 2, "2013-03-01", -1, kKeyLeft, true, "2013-03-01", false},
                      Key{"NoSelectionEnter", 2, "2013-03-01", -1, kKeyEnter, false, "2013-03-01", false}),
    testing::NamedCase());

TEST(StationListKey, EnterChoosesTheSelectedEntry) {
  DownloadFixture f;
  // In this mode the chosen address goes to the desktop, where the fake's record shows which entry
  // was taken.
  f.state.downloadMode = DownloadMode::OpenRemotely;
  // A first entry that must not be opened: taking it instead of the selected one would record
  // a.mp3.
  f.addEntry(4, "2013-02-28", "http://radio.test/a.mp3");
  const int n = f.addEntry(4, "2013-03-01", "http://radio.test/b.mp3");
  // Enter acts but returns false, as it is no marking key, and the Shift flag does not stop it.
  EXPECT_FALSE(stationListKey(f.app, f.view, 4, n, kKeyEnter, true));
  EXPECT_EQ(f.desktop.opened, std::vector<std::string>{"url:http://radio.test/b.mp3"});
}

struct Mark {
  const char* name;
  // markForQueue is given no station, so the test sets this one as focused before the call.
  StationIndex focused;
  std::string text;
  // False passes -1 as the index, though the list still holds the entry, which must then stay
  // unchanged.
  bool selected;
  std::string after;
};

class MarkForQueueTest : public ::testing::TestWithParam<Mark> {};

TEST_P(MarkForQueueTest, QueuesTheFocusedListsEntry) {
  const Mark& c = GetParam();
  DownloadFixture f;
  const int n = f.addEntry(c.focused, c.text, "http://radio.test/a.mp3");
  f.state.focusedStation = c.focused;
  markForQueue(f.app, c.selected ? n : -1);
  EXPECT_EQ(f.entry(c.focused, n), c.after);
}

// Blanks at both ends go before the mark is added: "  Kongreso " becomes "Kongreso#". Unlike S,
// this adds no second mark: text ending in "*" or "#" stays as it was, and "Kongreso #" keeps its
// inner blank.
INSTANTIATE_TEST_SUITE_P(Marks, MarkForQueueTest,
                         ::testing::Values(Mark{"Unmarked", 6, "Kongreso", true, "Kongreso#"},
                                           Mark{"TrimmedFirst", 6, "  Kongreso ", true, "Kongreso#"},
                                           Mark{"SavedStays", 6, "Kongreso*", true, "Kongreso*"},
                                           Mark{"QueuedStays", 6, "Kongreso #", true, "Kongreso #"},
                                           Mark{"Station0Never", 0, "2013-03-01", true, "2013-03-01"},
                                           Mark{"NoSelection", 6, "Kongreso", false, "Kongreso"}),
                         testing::NamedCase());

}  // namespace
}  // namespace zelvarin
