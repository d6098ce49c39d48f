// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloads/sync_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/entries.h"
#include "text/dates.h"

namespace zelvarin {
namespace {

// An entry as the list shows it ("*" saved), with the date its lister read
// apart from the text ("" for none).
struct Listed {
  std::string shown;
  std::string date;
};

// The numbers in `chosen` are positions in `entries`, counted from 0: with 2013-02-25 at 0 and
// 2013-02-18 at 1, {1, 0} means the 18th is fetched before the 25th.
struct SyncCase {
  const char* name;
  StationIndex station;
  std::vector<Listed> entries;
  // The cap drops the oldest candidates, not the last ones to be fetched: three entries newer than
  // the saved 2013-02-04 under a cap of 2 leave positions 1 and 0, and 2013-02-11 at 2 falls out.
  int most;
  std::vector<int> chosen;  // in download order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SyncCase; without it a failure prints the raw bytes of the case.
void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class SyncChoiceTest : public ::testing::TestWithParam<SyncCase> {};

TEST_P(SyncChoiceTest, TakesWhatIsNewerThanTheNewestSaved) {
  const SyncCase& c = GetParam();
  SharedState state;
  for (const Listed& listed : c.entries) {
    Entry entry = testing::entryShown(c.station, listed.shown);
    // Only a given date overrides the entry's own; with "" the entry keeps what entryShown left
    // there.
    if (!listed.date.empty()) entry.date = parseDate(listed.date);
    // All entries of a case share one address, so it cannot tell them apart. The order of adding
    // makes the positions that `chosen` refers to.
    state.station(c.station).addEpisode(std::move(entry), "http://radio.test/" + std::to_string(c.station));
  }
  EXPECT_EQ(entriesToSync(state, c.station, c.most), c.chosen);
}

// In "datesOverPlace" the newest saved is 2013-02-15, so 2013-02-22 at 3 and 2013-03-01 at 1 are
// taken, while 2013-02-08 is left although it is listed first. In
// "oneUndatedEntryMakesItGoByPlace" ep-3 is dated before the saved ep-1 and is still taken,
// because one missing date makes the whole list go by place.
INSTANTIATE_TEST_SUITE_P(
    Lists, SyncChoiceTest,
    ::testing::Values(
        SyncCase{
            "nothingSavedTakesTheNewestOnly", 2, {{"2013-02-18", ""}, {"2013-02-25", ""}, {"2013-02-11", ""}}, 5, {1}},
        SyncCase{"newerThanTheNewestSavedOldestFirst",
                 2,
                 {{"2013-02-25", ""}, {"2013-02-18", ""}, {"2013-02-11*", ""}, {"2013-02-04", ""}},
                 5,
                 {1, 0}},
        SyncCase{"anOlderUnsavedOneIsNotTaken",
                 1,
                 {{"2013-03-01(Ve)", ""}, {"2013-02-28(Jx)*", ""}, {"2013-02-27(Me)", ""}},
                 5,
                 {0}},
        SyncCase{"datesOverPlace",
                 7,
                 {{"2013-02-08", ""}, {"2013-03-01", ""}, {"2013-02-15*", ""}, {"2013-02-22", ""}},
                 5,
                 {3, 1}},
        SyncCase{"theNewestSavedCountsNotTheFirstSaved",
                 2,
                 {{"2013-02-04*", ""}, {"2013-02-25", ""}, {"2013-02-18*", ""}},
                 5,
                 {1}},
        SyncCase{"allSavedTakesNothing", 2, {{"2013-02-25*", ""}, {"2013-02-18*", ""}}, 5, {}},
        SyncCase{"atMostTheNewest",
                 2,
                 {{"2013-02-25", ""}, {"2013-02-18", ""}, {"2013-02-11", ""}, {"2013-02-04*", ""}},
                 2,
                 {1, 0}},
        SyncCase{"oneDayTwiceTheFirstListedIsNewer",
                 2,
                 {{"2013-02-25", ""}, {"2013-02-25 (2)", ""}, {"2013-02-18*", ""}},
                 5,
                 {1, 0}},
        SyncCase{"feedDatesAtANameStation",
                 9,
                 {{"ep-b", "2025-02-16"}, {"ep-c", "2025-03-02"}, {"ep-a*", "2025-02-23"}},
                 5,
                 {1}},
        SyncCase{"noDatesGoesByPlace", 9, {{"ep-3", ""}, {"ep-2", ""}, {"ep-1*", ""}, {"ep-0", ""}}, 5, {1, 0}},
        SyncCase{"oneUndatedEntryMakesItGoByPlace",
                 9,
                 {{"ep-3", "2025-01-01"}, {"ep-2", ""}, {"ep-1*", "2025-03-01"}},
                 5,
                 {1, 0}},
        SyncCase{"neverSavedStationTakesNothing", 0, {{"n-130301", ""}}, 5, {}}, SyncCase{"emptyList", 2, {}, 5, {}}),
    testing::NamedCase());

// A feed's entries, each with its identity: the shown text ("*" saved)
// is also the identity, less the mark.
struct FeedSyncCase {
  const char* name;
  std::vector<std::string> shown;  // in the feed's order, newest first
  // False means a first sync, where the newest saved entry draws the line; true means `had`
  // decides, and an unsaved entry older than a saved one is still taken.
  bool known;
  std::set<std::string> had;
  int most;
  std::vector<int> fetch;  // in download order
  // Positions passed over on a first sync, in list order. The saved entry that draws the line is
  // among them: with "b*" at 2 the result is {2, 3}.
  std::vector<int> heard;
  // Counted before the cap: four new entries with `most` at 2 give two to fetch but 4 here.
  std::size_t fresh;
};

void PrintTo(const FeedSyncCase& c, std::ostream* os) { *os << c.name; }

class FeedSyncChoiceTest : public ::testing::TestWithParam<FeedSyncCase> {};

TEST_P(FeedSyncChoiceTest, TakesWhatIsNeitherRecordedNorSaved) {
  const FeedSyncCase& c = GetParam();
  SharedState state;
  constexpr StationIndex k = 9;
  for (const std::string& shown : c.shown) {
    Entry entry = testing::entryShown(k, shown);
    entry.feed = FeedDetails{entry.text, "", "", "", std::nullopt};
    // The identity is copied from entry.text above, so it has to be set before this move.
    state.station(k).addEpisode(std::move(entry), "http://radio.test/" + shown);
  }
  const FeedSyncChoice choice = feedEntriesToSync(state, k, c.most, c.known, c.had);
  EXPECT_EQ(choice.fetch, c.fetch);
  EXPECT_EQ(choice.heard, c.heard);
  EXPECT_EQ(choice.fresh.size(), c.fresh);
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedSyncChoiceTest,
    ::testing::Values(
        FeedSyncCase{"firstSyncNothingSavedNewestAloneRestHeard", {"c", "b", "a"}, false, {}, 5, {0}, {1, 2}, 1},
        FeedSyncCase{"firstSyncNewerThanTheNewestSaved", {"d", "c", "b*", "a"}, false, {}, 5, {1, 0}, {2, 3}, 2},
        FeedSyncCase{
            "knownTakesAllThatIsNotRecordedOldestFirst", {"d", "c", "b", "a"}, true, {"c"}, 5, {3, 2, 0}, {}, 3},
        FeedSyncCase{"aSavedOneIsNotTakenNorAnyOlderOneRecorded", {"c*", "b", "a"}, true, {"a"}, 5, {1}, {}, 1},
        FeedSyncCase{"aDeletedOneRecordedIsNotTaken", {"b", "a"}, true, {"a", "b"}, 5, {}, {}, 0},
        FeedSyncCase{"atMostTheNewest", {"d", "c", "b", "a"}, true, {}, 2, {1, 0}, {}, 4},
        FeedSyncCase{"emptyList", {}, true, {}, 5, {}, {}, 0}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
