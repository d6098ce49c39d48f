// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_manager/listed_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_manager/modified_files.h"

namespace zelvarin {
namespace {

using testing::TempFolder;
using testing::writeModified;

struct LabelCase {
  // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  std::string folder, label;
};

class FolderLabelTest : public ::testing::TestWithParam<LabelCase> {};

// The root case guards the exception: "/" is itself one trailing separator but must not become an
// empty label.
TEST_P(FolderLabelTest, TakesOneTrailingSeparatorOff) { EXPECT_EQ(folderLabel(GetParam().folder), GetParam().label); }

INSTANTIATE_TEST_SUITE_P(Folders, FolderLabelTest,
                         ::testing::Values(LabelCase{"plain", "/media/Radio", "/media/Radio"},
                                           LabelCase{"trailingSeparator", "/media/Radio/", "/media/Radio"},
                                           LabelCase{"root", "/", "/"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ParentCase {
  const char* name;
  std::string downloadFolder, volumeRoot, parent;
};

class ListingParentTest : public ::testing::TestWithParam<ParentCase> {};

// The result keeps its trailing separator. "/media/Radio/" first loses its last separator and is
// then cut after the one before Radio, giving "/media/". For "/media" on volume "/media" the cut
// would give "/", outside the volume, so the volume root is given instead, as it is when the
// folder is empty or has no separator.
TEST_P(ListingParentTest, IsTheFolderAboveOnTheSameVolume) {
  const auto& c = GetParam();
  EXPECT_EQ(listingParent(c.downloadFolder, c.volumeRoot), c.parent);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ListingParentTest,
    ::testing::Values(ParentCase{"plain", "/media/Radio", "/media", "/media/"},
                      ParentCase{"trailingSeparatorIsNotTheOneTaken", "/media/Radio/", "/media", "/media/"},
                      ParentCase{"deeper", "/media/a/b", "/", "/media/a/"},
                      ParentCase{"underTheTop", "/Radio", "/", "/"},
                      ParentCase{"volumeRootItself", "/media", "/media", "/media/"},
                      ParentCase{"noSeparator", "Radio", "/media", "/media/"},
                      ParentCase{"empty", "", "/media", "/media/"}, ParentCase{"relative", "rel/Radio", "/", "rel/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListedFolder, MklistRecordsTheOrderOnlyWhenFilesAreListed) {
  TempFolder root;
  // a.mp3 is a day older than b.mp3, so the two orders give opposite lists and cannot be mistaken
  // for each other.
  ASSERT_TRUE(writeModified(root, "Radio/a.mp3", "2013-03-01 10:00:00"));
  ASSERT_TRUE(writeModified(root, "Radio/b.mp3", "2013-03-02 10:00:00"));
  // Makes a folder that exists but lists nothing, since a .txt file is not taken.
  root.write("Empty/notes.txt", "x");

  ListedFolder listed;
  listed.setFolder(root.str() + "/Radio");
  // Starts at the value for ByName, so the first reading must really change it to 0, the value for
  // Newest.
  int sortOrder = 1;
  if (const auto kept = listed.readFiles(Mp3Order::Newest)) sortOrder = *kept;
  EXPECT_EQ(listed.files(), (std::vector<std::string>{"b.mp3", "a.mp3"}));
  EXPECT_EQ(sortOrder, 0);
  // An index counts in the order last read: under Newest, index 1 is the older a.mp3.
  EXPECT_EQ(listed.pathOf(1), root.str() + "/Radio/a.mp3");

  // Reading again replaces the earlier list; appending would give four names.
  if (const auto kept = listed.readFiles(Mp3Order::ByName)) sortOrder = *kept;
  EXPECT_EQ(listed.files(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
  EXPECT_EQ(sortOrder, 1);

  listed.setFolder(root.str() + "/Empty/");
  // Newest would record 0, but an empty list returns no value, so sortOrder keeps the 1 from the
  // reading before.
  if (const auto kept = listed.readFiles(Mp3Order::Newest)) sortOrder = *kept;
  EXPECT_TRUE(listed.files().empty());
  EXPECT_EQ(sortOrder, 1);
}

}  // namespace
}  // namespace zelvarin
