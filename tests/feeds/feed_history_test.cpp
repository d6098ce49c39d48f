// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_history.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "fakes/fakes.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using ::testing::ElementsAre;

// Checks the record of feed items already had, first as text and then as a file on disk. A line
// holds station, feed address and item id, parted by tabs and ended by a newline; historyLineText
// writes it and readHistoryText reads it back, skipping what is broken. The file tests share a
// temporary folder and feed settings through their fixture, and its read() opens a HistoryFile of
// its own, so they see what is on disk and not what the writing object may remember.
struct ReadCase {
  const char* name;
  std::string text;
  std::vector<HadLine> lines;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class HistoryTextTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(HistoryTextTest, ReadsTheWholeLinesAndSkipsWhatIsBroken) {
  EXPECT_EQ(readHistoryText(GetParam().text), GetParam().lines);
}

// Only what the writer itself would produce is accepted. "%09", "%0A" and "%25" read back as tab,
// newline and percent sign, but "%41" (an escape that was not needed) and "%0a" (lower case) make
// their line invalid, so an id has one spelling. A last line without its newline may have been cut
// while being written, so it is dropped even though "id-" looks like an id. The long line goes
// over the limit through its "pola\tf\t", as the id alone already fills kHistoryLineBytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, HistoryTextTest,
    ::testing::Values(
        ReadCase{"twoLines",
                 "pola\thttp://r.test/f\tid-1\nesp\thttp://e.test/\tid-2\n",
                 {{"pola", "http://r.test/f", "id-1"}, {"esp", "http://e.test/", "id-2"}}},
        ReadCase{"aCutLastLineIsIgnored",
                 "pola\thttp://r.test/f\tid-1\npola\thttp://r.test/f\tid-",
                 {{"pola", "http://r.test/f", "id-1"}}},
        ReadCase{
            "escapesReadBack", "pola\thttp://r.test/f\ta%09b%0Ac%25d\n", {{"pola", "http://r.test/f", "a\tb\nc%d"}}},
        ReadCase{"aBadEscapeSkipsItsLineOnly",
                 "pola\tf\ta%0\npola\tf\ta%zz\npola\tf\ta%41\npola\tf\ta%0a\npola\tf\tok\n",
                 {{"pola", "f", "ok"}}},
        ReadCase{"aRawControlCharacterSkipsItsLine", "pola\tf\ta\rb\npola\tf\tok\n", {{"pola", "f", "ok"}}},
        ReadCase{"twoOrFourFieldsOrAnEmptyOne", "pola\tf\npola\tf\ta\tb\n\tf\ta\npola\t\ta\npola\tf\t\n", {}},
        ReadCase{"emptyLinesAndNoText", "\n\n", {}},
        ReadCase{"aLineTooLong",
                 "pola\tf\t" + std::string(kHistoryLineBytes, 'x') + "\npola\tf\tok\n",
                 {{"pola", "f", "ok"}}}),
    testing::NamedCase());

TEST(HistoryText, EveryLineWrittenReadsBackAsItWas) {
  std::string anyByte;
  // Puts every byte value except zero into one id, so the separators, the percent sign and bytes
  // that are not valid UTF-8 all have to survive.
  for (int c = 1; c < 256; ++c) anyByte += static_cast<char>(c);
  // The id "%41" must come back as these three characters and not as "A", which works only if the
  // writer escapes the percent sign itself.
  const std::vector<HadLine> lines{{"pola", "http://r.test/f?a=1\t2", anyByte}, {"3zzz", "f", "%41"}};
  std::string text;
  for (const HadLine& line : lines) text += historyLineText(line);
  EXPECT_EQ(readHistoryText(text), lines);
}

class HistoryFileTest : public ::testing::Test {
 protected:
  // Neither of the two folders exists at the start, so the first record() has to create them.
  std::string path() const { return (folder.path() / "state/zelvarin/history").string(); }
  // Uses a non-fatal check and falls back to an empty list, because GoogleTest's ASSERT macros
  // work only in functions that return void.
  std::vector<HadLine> read() {
    HistoryFile file(path(), feeds);
    const Result<std::vector<HadLine>> lines = file.read();
    EXPECT_TRUE(lines.ok()) << lines.error();
    return lines ? *lines : std::vector<HadLine>{};
  }
  testing::TempFolder folder;
  FeedSettings feeds;
};

TEST_F(HistoryFileTest, RecordsOnceEachAndMakesItsFolder) {
  HistoryFile file(path(), feeds);
  EXPECT_THAT(file.read().value(), ::testing::IsEmpty()) << "no file is no history";
  ASSERT_TRUE(file.record({{"pola", "f", "a"}, {"pola", "f", "b"}}).ok());
  // The first line is already on file and is not written again. The second has the same id under
  // another feed address, which makes it a different line.
  ASSERT_TRUE(file.record({{"pola", "f", "b"}, {"pola", "g", "b"}}).ok());
  EXPECT_THAT(read(), ElementsAre(HadLine{"pola", "f", "a"}, HadLine{"pola", "f", "b"}, HadLine{"pola", "g", "b"}));
}

TEST_F(HistoryFileTest, AnAppendAfterACutLineStartsALineOfItsOwn) {
  HistoryFile file(path(), feeds);
  ASSERT_TRUE(file.record({{"pola", "f", "a"}}).ok());
  // Leaves a line without its newline, as an interrupted write would. The temporary stream closes
  // at the end of this statement, so the bytes are in the file before record() looks at it.
  std::ofstream(path(), std::ios::app) << "pola\tf\tcu";
  // Appended straight after "cu", this record would give the line "pola f cupola f b" with five
  // fields, and the reader would skip it, losing "b" as well.
  ASSERT_TRUE(file.record({{"pola", "f", "b"}}).ok());
  EXPECT_THAT(read(), ElementsAre(HadLine{"pola", "f", "a"}, HadLine{"pola", "f", "b"}));
}

TEST_F(HistoryFileTest, ATrimKeepsTheNewestLinesOfEachStation) {
  HistoryFile file(path(), feeds);
  std::vector<HadLine> many;
  // Fills the station exactly to its limit, so the next line for it is the first that is too many.
  for (std::size_t n = 0; n < kHistoryLinesPerStation; ++n) many.push_back({"pola", "f", std::to_string(n)});
  ASSERT_TRUE(file.record(many).ok());
  // A line of another station between old and new ones shows that the limit counts per station and
  // that a trim keeps the order of the file.
  ASSERT_TRUE(file.record({{"esp", "f", "x"}}).ok());
  ASSERT_TRUE(file.record({{"pola", "f", "new"}, {"pola", "f", "newer"}}).ok());
  const std::vector<HadLine> lines = read();
  // With N lines allowed per station, "new" and "newer" push out "0" and "1". What stays is "2" to
  // N-1 (N-2 lines, at 0 to N-3), then esp at N-2, then the two new ones: N+1 in all.
  ASSERT_EQ(lines.size(), kHistoryLinesPerStation + 1);
  EXPECT_EQ(lines.front(), (HadLine{"pola", "f", "2"}));
  EXPECT_EQ(lines[kHistoryLinesPerStation - 2], (HadLine{"esp", "f", "x"}));
  EXPECT_EQ(lines.back(), (HadLine{"pola", "f", "newer"}));
  // The trimmed text goes through a file of this name, which must be gone once it has taken the
  // place of the history.
  EXPECT_FALSE(std::filesystem::exists(path() + ".new"));
}

// Each thread opens the file for itself, as another program would: the
// trims the first one forces rename a new file into place under the others.
TEST_F(HistoryFileTest, RecordsAtOnceLoseNoLineThroughTrims) {
  std::vector<HadLine> full;
  for (std::size_t n = 0; n < kHistoryLinesPerStation; ++n) full.push_back({"pola", "f", std::to_string(n)});
  ASSERT_TRUE(HistoryFile(path(), feeds).record(full).ok());
  constexpr int kThreads = 4, kEach = 40;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([this, t] {
      HistoryFile file(path(), feeds);
      for (int n = 0; n < kEach; ++n) {
        // Thread 0 writes to the station that is already full, while the others each have a
        // station of their own, whose lines must outlast those trims.
        const std::string station = t == 0 ? "pola" : "s" + std::to_string(t);
        const Result<> recorded = file.record({{station, "f", "t" + std::to_string(n)}});
        EXPECT_TRUE(recorded.ok()) << recorded.error();
      }
    });
  for (std::thread& thread : threads) thread.join();
  const std::vector<HadLine> lines = read();
  // Starts at 1 because the lines of thread 0 go to the trimmed station, which is checked by its
  // count below.
  for (int t = 1; t < kThreads; ++t)
    for (int n = 0; n < kEach; ++n)
      EXPECT_NE(std::find(lines.begin(), lines.end(), HadLine{"s" + std::to_string(t), "f", "t" + std::to_string(n)}),
                lines.end())
          << t << " " << n;
  // Each of the 40 lines added to the full station must have pushed out one older line, leaving it
  // exactly at the limit.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const HadLine& l) { return l.station == "pola"; }),
            static_cast<std::ptrdiff_t>(kHistoryLinesPerStation));
}

TEST_F(HistoryFileTest, RecordsOnlyTheStationsWithAFeedUnderTheirFeedsAddress) {
  feeds.stations[2] = {StationFeed::Kind::Feed, "http://r.test/3zzz.rss"};
  HistoryFile file(path(), feeds);
  ASSERT_TRUE(file.recordHad(2, {"a"}).ok());
  // Station 1 has no feed in these settings. The call still succeeds but writes nothing, as the
  // single line read back shows.
  ASSERT_TRUE(file.recordHad(1, {"b"}).ok());
  EXPECT_THAT(read(), ElementsAre(HadLine{"3zzz", "http://r.test/3zzz.rss", "a"}));
  const StationHad had = stationHad(read(), "3zzz", "http://r.test/3zzz.rss");
  EXPECT_TRUE(had.known);
  EXPECT_THAT(had.ids, ElementsAre("a"));
  // History belongs to the pair of station and feed address, so after a change of address the
  // station counts as unknown, not as one with an empty history.
  EXPECT_FALSE(stationHad(read(), "3zzz", "http://r.test/moved.rss").known);
}

}  // namespace
}  // namespace zelvarin
