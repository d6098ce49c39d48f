// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_manager/folder_chain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fakes/fakes.h"

namespace zelvarin {
namespace {

namespace fs = std::filesystem;
using testing::FakeDisk;
using testing::TempFolder;

class FolderChainTest : public ::testing::Test {
 protected:
  // The folder names mix letter cases so that a plain byte sort, which puts A before b and c but
  // would not ignore case in general, is not the only thing in play; .hidden and file.mp3 are
  // there to be left out.
  FolderChainTest() {
    for (const char* f : {"P/Radio/b", "P/Radio/A", "P/Radio/c", "P/Radio/.hidden"})
      fs::create_directories(root.path() / f);
    root.write("P/Radio/file.mp3", "x");
  }
  std::string at(const std::string& relative) const { return (root.path() / relative).string(); }
  TempFolder root;
};

TEST_F(FolderChainTest, RunsFromTheVolumeRootDownAndListsTheSubFolders) {
  // Three spellings of one folder: plain, with a trailing separator, and with dot parts that
  // cancel out. All must give the same chain, without an extra or empty entry.
  for (const std::string& asked : {at("P/Radio"), at("P/Radio") + "/", at("P/./Radio/../Radio")}) {
    const auto chain = readFolderChain(asked, root.str());
    ASSERT_TRUE(chain) << asked;
    // The chain begins at the volume root passed in, not at "/", and ends with the asked folder,
    // which is what current() returns.
    EXPECT_EQ(chain->chain, (std::vector<std::string>{root.str(), at("P"), at("P/Radio")})) << asked;
    EXPECT_EQ(chain->current(), at("P/Radio"));
    // By name with letter case ignored; hidden folders and files left out.
    EXPECT_EQ(chain->subFolders, (std::vector<std::string>{at("P/Radio/A"), at("P/Radio/b"), at("P/Radio/c")}));
  }
}

TEST_F(FolderChainTest, StartsAtTheTopWhenTheVolumeDoesNotHoldTheFolder) {
  const auto chain = readFolderChain(at("P"), "/nowhere-mounted");
  ASSERT_TRUE(chain);
  // Only the two ends are checked, since the number of folders between "/" and the temporary
  // folder depends on the machine.
  EXPECT_EQ(chain->chain.front(), "/");
  EXPECT_EQ(chain->current(), at("P"));
  EXPECT_EQ(chain->subFolders, std::vector<std::string>{at("P/Radio")});
}

TEST_F(FolderChainTest, RootChainHasOneEntry) {
  // Asked folder and volume root are the same here, so "/" must not appear twice. The sub folders
  // are not compared because they differ between machines.
  const auto chain = readFolderChain("/", "/");
  ASSERT_TRUE(chain);
  EXPECT_EQ(chain->chain, std::vector<std::string>{"/"});
}

// A file, a missing folder and an empty path all give an empty result, which callers must test
// before reading the chain.
TEST_F(FolderChainTest, NothingForWhatIsNoFolder) {
  EXPECT_FALSE(readFolderChain(at("P/Radio/file.mp3"), root.str()));
  EXPECT_FALSE(readFolderChain(at("P/Gone"), root.str()));
  EXPECT_FALSE(readFolderChain("", root.str()));
}

TEST(FolderPaths, TrailingSeparatorsAndFoldersUnderARoot) {
  EXPECT_EQ(withoutTrailingSeparator("/media/Radio//"), "/media/Radio");
  // The lone separator stays, as taking it off would leave an empty path.
  EXPECT_EQ(withoutTrailingSeparator("/"), "/");
  EXPECT_TRUE(folderIsUnder("/media/Radio", "/media"));
  EXPECT_TRUE(folderIsUnder("/media", "/media"));
  EXPECT_TRUE(folderIsUnder("/media/Radio", "/"));
  // A match must end at a separator: "/mediaX/Radio" begins with the characters of "/media" but
  // lies in another folder.
  EXPECT_FALSE(folderIsUnder("/mediaX/Radio", "/media"));
  // An empty root holds nothing, although an empty text is a prefix of every path.
  EXPECT_FALSE(folderIsUnder("/media", ""));
}

TEST(FolderOnVolume, KeepsTheCurrentFolderOnlyOnItsOwnVolume) {
  FakeDisk disk;
  // The roots overlap: "/" is also a prefix of /media/usb/Radio, yet that folder must count as
  // lying on /media/usb.
  disk.volumeList = {{"/", "/"}, {"/media/usb", "usb"}};
  EXPECT_EQ(folderOnVolume("/media/usb/Radio", "/media/usb", disk), "/media/usb/Radio");
  // This folder lies on "/", so the root of the volume asked for is given in its place, as it is
  // for an empty folder.
  EXPECT_EQ(folderOnVolume("/home/Radio", "/media/usb", disk), "/media/usb");
  EXPECT_EQ(folderOnVolume("", "/media/usb", disk), "/media/usb");
}

}  // namespace
}  // namespace zelvarin
