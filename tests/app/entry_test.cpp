// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/entry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/episode_list.h"
#include "support/case_names.h"
#include "support/entries.h"

namespace zelvarin {
namespace {

using testing::entryShown;
using testing::shownTexts;

// One step on an entry, and the entry as the list shows it afterwards: the
// marks come out in the order they were set, whatever stood before.
struct MarkStep {
  // Becomes the test's name, so it must be unique and hold only letters and digits or underscores.
  const char* name;
  std::string before;
  // Takes the entry by reference, since the step changes it in place and the test then reads the
  // same object.
  std::function<void(Entry&)> step;
  std::string after;
};

class EntryMarksTest : public ::testing::TestWithParam<MarkStep> {};

TEST_P(EntryMarksTest, ShowTheMarksInTheOrderTheyWereSet) {
  // The starting text is split into text and marks: "X*#" is the text "X" with two marks, not a
  // three-character text.
  Entry entry = entryShown(2, GetParam().before);
  GetParam().step(entry);
  EXPECT_EQ(shownText(entry), GetParam().after);
}

const auto queue = [](Entry& e) { e.queue(); };
const auto unqueue = [](Entry& e) { e.unqueue(); };
const auto saved = [](Entry& e) { e.markSaved(); };
const auto unsaved = [](Entry& e) { e.unmarkSaved(); };
const auto trimmed = [](Entry& e) { e.trimBlanks(); };

// Queueing appends even when already queued, so "X#" becomes "X##", and unqueueing takes back one
// mark, only if it is the last. Saving drops the other marks, while unsaving removes every "*"
// wherever it stands: "X*#*@" leaves "X#@". Trimming works on the text alone, so blanks between
// the text and its first mark stay when the text starts with a letter after trimming.
INSTANTIATE_TEST_SUITE_P(Steps, EntryMarksTest,
                         ::testing::Values(MarkStep{"QueueUnmarked", "X", queue, "X#"},
                                           MarkStep{"QueueQueued", "X#", queue, "X##"},
                                           MarkStep{"QueueSavedAndQueued", "X*#", queue, "X*##"},
                                           MarkStep{"QueueDownloading", "X@", queue, "X@#"},
                                           MarkStep{"UnqueueTakesTheLastOnly", "X##", unqueue, "X#"},
                                           MarkStep{"UnqueueLeavesAnotherLastMark", "X#*", unqueue, "X#*"},
                                           MarkStep{"SavedReplacesEveryMark", "X@#", saved, "X*"},
                                           MarkStep{"UnsavedKeepsTheOthersInOrder", "X*#*@", unsaved, "X#@"},
                                           MarkStep{"TrimUnmarked", "  X Y  ", trimmed, "X Y"},
                                           MarkStep{"TrimKeepsBlanksBeforeMarks", "  X  #", trimmed, "X  #"},
                                           MarkStep{"TrimBlanksOnly", "   @", trimmed, "@"}),
                         testing::NamedCase());

TEST(Entry, LastMarkIsWhatTheEntryIsNow) {
  // No marks gives an empty optional, not a default mark.
  EXPECT_EQ(entryShown(2, "X").lastMark(), std::nullopt);
  EXPECT_EQ(entryShown(2, "X*#").lastMark(), Mark::Queued);
  EXPECT_TRUE(entryShown(2, "X#@").endsIn(Mark::Downloading));
  EXPECT_FALSE(entryShown(2, "X@#").endsIn(Mark::Downloading));
}

// Only the unbroken run of symbols at the end is replaced, one "_" for each, so the length stays
// the same. In "a*b #" the blank stops the run and the inner "*" survives.
TEST(Entry, PageTextNeverEndsInAMarkSymbol) {
  EXPECT_EQ(entryTextOf("kanto*"), "kanto_");
  EXPECT_EQ(entryTextOf("vico#@"), "vico__");
  EXPECT_EQ(entryTextOf("***"), "___");
  EXPECT_EQ(entryTextOf("a*b #"), "a*b _");
  EXPECT_EQ(entryTextOf("2013-03-01(Ve)"), "2013-03-01(Ve)");
  EXPECT_EQ(entryTextOf(""), "");
}

TEST(EpisodeList, ReplacesOneEntryInPlaceKeepingItsUrl) {
  SharedState state;
  testing::addShown(state, 3, "a", "http://radio.test/a.mp3");
  const int n = testing::addShown(state, 3, "b", "http://radio.test/b.mp3");
  EpisodeList& list = state.station(3);
  std::vector<std::pair<EpisodeList::Change, int>> told;
  // Set after both entries are added, so the record holds only what the replacements report.
  list.setListener([&](EpisodeList::Change change, int i) { told.emplace_back(change, i); });
  // This is a copy: marking it leaves the list as it was until it is handed to replace.
  Entry entry = list.entry(n);
  entry.markSaved();
  list.replace(n, entry);
  // One past the end and -1 are both ignored, changing no entry and telling the listener nothing,
  // which is why a single change is expected below.
  list.replace(n + 1, entry);
  list.replace(-1, entry);
  EXPECT_EQ(shownTexts(list), (std::vector<std::string>{"a", "b*"}));
  EXPECT_EQ(list.urlOf(n), "http://radio.test/b.mp3");
  EXPECT_EQ(told, (std::vector<std::pair<EpisodeList::Change, int>>{{EpisodeList::Change::Changed, n}}));
}

}  // namespace
}  // namespace zelvarin
