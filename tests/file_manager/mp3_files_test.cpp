// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_manager/mp3_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "file_manager/modified_files.h"
#include "text/text.h"

namespace zelvarin {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::writeModified;

struct OrderCase {
  // Used as the end of the test's name, so each case needs its own, without spaces or punctuation.
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // name and local time; a name ending in "/" is a folder
  // Both expected lists hold bare file names, without the folder, spelled in the letter case they
  // have on disk.
  std::vector<std::string> newest;
  std::vector<std::string> byName;
};

class Mp3OrderTest : public ::testing::TestWithParam<OrderCase> {};

// Each case is written to a new folder and read twice, the second time with a trailing separator
// on the path, which must make no difference.
TEST_P(Mp3OrderTest, ListsTheMp3FilesInBothOrders) {
  const auto& c = GetParam();
  TempFolder folder;
  for (const auto& [name, when] : c.files) {
    if (name.back() == '/')
      fs::create_directories(folder.path() / name);
    else
      ASSERT_TRUE(writeModified(folder, name, when)) << name;
  }
  EXPECT_EQ(listMp3Files(folder.str(), Mp3Order::Newest), c.newest);
  EXPECT_EQ(listMp3Files(folder.str() + "/", Mp3Order::ByName), c.byName);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, Mp3OrderTest,
    ::testing::Values(
        OrderCase{
            "threeFiles",
            {{"a.mp3", "2013-03-02 10:00:00"}, {"B.MP3", "2013-03-03 09:00:00"}, {"c.mpga", "2013-03-01 23:59:59"}},
            {"B.MP3", "a.mp3", "c.mpga"},
            {"a.mp3", "B.MP3", "c.mpga"}},
        OrderCase{
            "equalTimesInDescendingNameOrder",
            {{"x.mp3", "2013-03-02 10:00:00"}, {"Y.mp3", "2013-03-02 10:00:00"}, {"z.mp3", "2013-03-02 10:00:00"}},
            {"z.mp3", "Y.mp3", "x.mp3"},
            {"x.mp3", "Y.mp3", "z.mp3"}},
        OrderCase{"namesDifferingOnlyInCase",
                  {{"a.mp3", "2013-03-02 10:00:00"}, {"A.mp3", "2013-03-02 10:00:00"}},
                  {"a.mp3", "A.mp3"},
                  {"A.mp3", "a.mp3"}},
        OrderCase{"hoursOfOneAndTwoDigits",
                  {{"early.mp3", "2013-03-03 09:05:07"}, {"late.mp3", "2013-03-03 10:00:00"}},
                  {"late.mp3", "early.mp3"},
                  {"early.mp3", "late.mp3"}},
        OrderCase{"shorterNameFirstByName",
                  {{"ab.mp3.mpga", "2013-03-01 10:00:00"}, {"ab.mp3", "2013-03-01 11:00:00"}},
                  {"ab.mp3", "ab.mp3.mpga"},
                  {"ab.mp3", "ab.mp3.mpga"}},
        OrderCase{"onlyMp3AndMpgaFiles",
                  {{"song.mp3.txt", "2013-03-01 10:00:00"},
                   {"song.mp4", "2013-03-01 10:00:00"},
                   {"dir.mp3/", ""},
                   {"SONG.MPGA", "2013-03-01 11:00:00"},
                   {"mp3", "2013-03-01 11:00:00"},
                   {"talk.mp3.mpga", "2013-03-01 12:00:00"}},
                  {"talk.mp3.mpga", "SONG.MPGA"},
                  {"SONG.MPGA", "talk.mp3.mpga"}},
        OrderCase{"theOtherSavedAudioAmongTheMp3s",
                  {{"b.ogg", "2013-03-02 10:00:00"},
                   {"A.OPUS", "2013-03-03 10:00:00"},
                   {"c.m4a", "2013-03-01 10:00:00"},
                   {"d.mp3", "2013-03-04 10:00:00"},
                   {"e.flac", "2013-03-05 10:00:00"},
                   {"f.oga", "2013-03-05 10:00:00"}},
                  {"d.mp3", "A.OPUS", "b.ogg", "c.m4a"},
                  {"A.OPUS", "b.ogg", "c.m4a", "d.mp3"}},
        OrderCase{"emptyFolder", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListMp3Files, FollowsLinksAndSkipsWhatIsNoFile) {
  TempFolder folder;
  ASSERT_TRUE(writeModified(folder, "real.mp3", "2013-03-01 10:00:00"));
  // A folder whose name has the right ending, to show that the name alone is not enough.
  fs::create_directories(folder.path() / "sub.mp3");
  // A link is judged by its target but listed under its own name: this one is kept, while the link
  // to a folder and the link to a missing file are skipped.
  fs::create_symlink(folder.path() / "real.mp3", folder.path() / "link.mp3");
  fs::create_symlink(folder.path() / "sub.mp3", folder.path() / "folderlink.mp3");
  fs::create_symlink(folder.path() / "gone.mp3", folder.path() / "dangling.mp3");
  EXPECT_EQ(listMp3Files(folder.str(), Mp3Order::ByName), (std::vector<std::string>{"link.mp3", "real.mp3"}));
}

// A missing folder, a path that is a file and an empty path each give an empty list, the same
// answer as a folder without audio files.
TEST(ListMp3Files, GivesNothingForWhatIsNoReadableFolder) {
  TempFolder folder;
  const auto file = folder.write("a.mp3", "x");
  EXPECT_TRUE(listMp3Files((folder.path() / "missing").string(), Mp3Order::Newest).empty());
  EXPECT_TRUE(listMp3Files(file.string(), Mp3Order::Newest).empty());
  EXPECT_TRUE(listMp3Files("", Mp3Order::ByName).empty());
}

// A folder large enough to be read, stat'ed and sorted in parts: every file
// comes exactly once, in the same order as a plain sort of what was written.
TEST(ListMp3Files, LargeFolderKeepsBothOrders) {
  TempFolder folder;
  // The keys of both orders beside the name: the time as text, the name in lower case, and the
  // name as written.
  struct Written {
    std::string when, folded, name;
  };
  std::vector<Written> mp3;
  const char* const endings[] = {".mp3", ".MP3", ".mpga", ".txt"};
  // The number in each name is unique: 6007 is prime and does not divide 7919, so i * 7919 % 6007
  // cannot repeat for i below 6007. A repeated name could overwrite a file and leave the expected
  // list one too long.
  for (int i = 0; i < 6000; ++i) {
    // Names of different lengths and cases, some times equal; no hour that
    // a change to or from summer time skips or repeats.
    const std::string name = (i % 7 == 0 ? "Pola-" : "pola-") + std::to_string(i * 7919 % 6007) + endings[i % 4];
    // For i = 39 to 41, t is 13, which gives "2013-02-14 17:00:00". Days stay within 1 to 28,
    // valid in every month, and hours within 4 to 23.
    const int t = i / 3;  // three files at each time
    char when[32];
    std::snprintf(when, sizeof when, "2013-%02d-%02d %02d:%02d:00", 1 + t % 12, 1 + t % 28, 4 + t % 20, t / 20 % 60);
    ASSERT_TRUE(writeModified(folder, name, when));
    // Every fourth file ends in .txt; it is written to disk but not expected, leaving 4500 names
    // out of 6000.
    if (i % 4 != 3) mp3.push_back({when, lowerAscii(name), name});
  }
  // Drops the sort keys, so that the lists compare as names alone.
  const auto names = [](const std::vector<Written>& files) {
    std::vector<std::string> out;
    for (const auto& f : files) out.push_back(f.name);
    return out;
  };
  std::sort(mp3.begin(), mp3.end(),
            [](const Written& a, const Written& b) { return std::tie(a.folded, a.name) < std::tie(b.folded, b.name); });
  EXPECT_EQ(listMp3Files(folder.str(), Mp3Order::ByName), names(mp3));
  // With > over the whole tuple, names at equal times also run downwards. Comparing the times as
  // text works because every field is padded to a fixed width.
  std::sort(mp3.begin(), mp3.end(), [](const Written& a, const Written& b) {
    return std::tie(a.when, a.folded, a.name) > std::tie(b.when, b.folded, b.name);
  });
  EXPECT_EQ(listMp3Files(folder.str(), Mp3Order::Newest), names(mp3));
}

// The digits are year, month, day, hour, minute and second, each padded: 07:29:22 on 2013-03-03
// ends in 072922. Larger numbers therefore mean later local times, which the last check shows for
// 09:05:07 and 10:00:00. Both helpers use local time, so the expected numbers do not depend on the
// machine's time zone.
TEST(LocalTimeKey, WritesTheLocalTimeAsOneNumber) {
  EXPECT_EQ(localTimeKey(testing::localMoment("2013-03-03 07:29:22")), 20130303072922);
  EXPECT_EQ(localTimeKey(testing::localMoment("1999-12-31 23:59:59")), 19991231235959);
  EXPECT_LT(localTimeKey(testing::localMoment("2013-03-03 09:05:07")),
            localTimeKey(testing::localMoment("2013-03-03 10:00:00")));
}

}  // namespace
}  // namespace zelvarin
