// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/own_file.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "fakes/fakes.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

namespace fs = std::filesystem;

const std::string kOutsideText = "the user's own file\n";
const std::string kOldText = "what our file held\n";
const std::string kWritten = "written through the descriptor\n";

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Someone else acts at the name after it was looked at and before it is
// opened: `outside` is a file elsewhere that must keep its bytes.
using Race = void (*)(const fs::path& name, const fs::path& outside);

void swapForLink(const fs::path& name, const fs::path& outside) {
  ASSERT_EQ(::unlink(name.c_str()), 0);
  ASSERT_EQ(::symlink(outside.c_str(), name.c_str()), 0);
}

void addSecondName(const fs::path& name, const fs::path& outside) {
  ASSERT_EQ(::link(name.c_str(), outside.c_str()), 0);
}

void plantHardLink(const fs::path& name, const fs::path& outside) {
  ASSERT_EQ(::link(outside.c_str(), name.c_str()), 0);
}

void plantLink(const fs::path& name, const fs::path& outside) {
  ASSERT_EQ(::symlink(outside.c_str(), name.c_str()), 0);
}

struct RaceCase {
  const char* name;
  bool create;        // openOwnFile; else openOwnFileIfThere
  bool ownFileFirst;  // our file stands at the name before the call
  Race race;
  // The outside file was there before the call and is never opened;
  // otherwise the race makes it, as our file's second name.
  bool outsideFirst;
  std::string outsideHolds;  // its bytes afterwards
};

void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }

class OwnFileRaceTest : public ::testing::TestWithParam<RaceCase> {};

// Whatever is put at the name between the look and the open, what the
// caller writes reaches a file of its own there and nothing else; a name
// that only was to be read is given up.
TEST_P(OwnFileRaceTest, WhatIsPutAtTheNameMeanwhileIsNeverWritten) {
  const RaceCase& c = GetParam();
  testing::TempFolder folder;
  const fs::path name = folder.path() / "own";
  const fs::path outside = folder.path() / "outside";
  if (c.ownFileFirst) folder.write("own", kOldText);
  if (c.outsideFirst) folder.write("outside", kOutsideText);

  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  if (c.outsideFirst) {
    ASSERT_GE(::inotify_add_watch(watch, outside.c_str(), IN_OPEN | IN_MODIFY), 0);
  }

  bool raced = false;
  OwnFileSteps steps;
  steps.afterLook = [&] {
    if (!std::exchange(raced, true)) c.race(name, outside);
  };
  errno = 0;
  const int fd = c.create ? openOwnFile(name.string(), steps) : openOwnFileIfThere(name.string(), steps);
  const int error = errno;
  ASSERT_TRUE(raced);
  if (c.create) {
    ASSERT_GE(fd, 0) << "failed: " << std::strerror(error);
    EXPECT_EQ(::write(fd, kWritten.data(), kWritten.size()), static_cast<ssize_t>(kWritten.size()));
  } else {
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(error, ENOENT) << std::strerror(error);
  }

  char events[4096];
  EXPECT_LE(::read(watch, events, sizeof events), 0) << "the outside file was opened";
  ::close(watch);
  EXPECT_EQ(readAll(outside), c.outsideHolds);
  struct stat info {};
  ASSERT_EQ(::lstat(outside.c_str(), &info), 0);
  EXPECT_EQ(info.st_nlink, 1U) << "the outside file kept our name";
  if (c.create) {
    EXPECT_TRUE(namesOpenFile(fd, name.string()));
    ASSERT_EQ(::lstat(name.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode) && info.st_nlink == 1);
    EXPECT_EQ(readAll(name), kWritten);
    ::close(fd);
  } else {
    EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Races, OwnFileRaceTest,
    ::testing::Values(RaceCase{"SwappedForALink", true, true, swapForLink, true, kOutsideText},
                      RaceCase{"SwappedForALinkWhenOnlyRead", false, true, swapForLink, true, kOutsideText},
                      RaceCase{"GivenASecondName", true, true, addSecondName, false, kOldText},
                      RaceCase{"GivenASecondNameWhenOnlyRead", false, true, addSecondName, false, kOldText},
                      RaceCase{"HardLinkPlantedBeforeTheCreate", true, false, plantHardLink, true, kOutsideText},
                      RaceCase{"LinkPlantedBeforeTheCreate", true, false, plantLink, true, kOutsideText}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
