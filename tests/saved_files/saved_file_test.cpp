// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_files/saved_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fakes/fakes.h"

namespace zelvarin {
namespace {

using testing::FakeDisk;
using testing::TempFolder;

// Looks up names on disk and expects the length of the file's full path, or 0 when the name has no
// ".", is missing or is a folder; a bare name is first joined to the download folder.
TEST(SavedFileLength, FindsFullPathsAndBareNamesInTheDownloadFolder) {
  TempFolder folder;
  TempFolder dotted;  // a folder whose name has a "."
  const auto dottedDir = dotted.path() / "My.Music";
  std::filesystem::create_directories(dottedDir);
  folder.file("pola-2008-02-26.mp3", 10);
  std::ofstream(dottedDir / "a.mp3") << "x";
  folder.file("noextension", 3);
  FakeDisk disk;
  const std::string full = folder.str() + "/pola-2008-02-26.mp3";
  EXPECT_EQ(savedFileLength(full, "/elsewhere", disk), static_cast<int>(full.size()));
  // The bare name gives the length of folder, "/" and name together, not its own length.
  EXPECT_EQ(savedFileLength("pola-2008-02-26.mp3", folder.str(), disk), static_cast<int>(full.size()));
  EXPECT_EQ(savedFileLength("pola-2008-02-27.mp3", folder.str(), disk), 0);
  EXPECT_EQ(savedFileLength(folder.str() + "/noextension", folder.str(), disk), 0);  // no "." at all
  // The only dots that could mislead are in the folder's name, and they must not hide the file.
  EXPECT_NE(savedFileLength((dottedDir / "a.mp3").string(), "/x", disk), 0);
  EXPECT_EQ(savedFileLength(folder.str(), "/x", disk), 0);  // a folder is no file
  EXPECT_TRUE(isSavedFile(full, "/x", disk));
  EXPECT_FALSE(isSavedFile(folder.str() + "/missing.mp3", "/x", disk));
}

}  // namespace
}  // namespace zelvarin
