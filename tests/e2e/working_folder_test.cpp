// SPDX-License-Identifier: GPL-3.0-or-later
// Where both programs keep "temp.mp3": the working folder in the user's
// cache folder, entered at start whatever folder they were started in, and
// cleared there of temp.mp3's partial files nobody came back for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "support/case_names.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::CliRun;
using test::TestServer;
using ::testing::Contains;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

// The current folder of a running process, as the kernel tells it.
fs::path currentFolderOf(const QProcess& process) {
  std::error_code ec;
  return fs::read_symlink("/proc/" + std::to_string(process.processId()) + "/cwd", ec);
}

// Waits (at most 30 s) until the program has started up: it catches
// SIGTERM once its stop handlers are in place, which comes after its
// start-up clean-up.
bool startedUp(const QProcess& process) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    std::ifstream status("/proc/" + std::to_string(process.processId()) + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.starts_with("SigCgt:") && ((std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1)) return true;
    QThread::msleep(10);
  }
  return false;
}

struct CacheCase {
  const char* name;
  const char* cacheHome;  // XDG_CACHE_HOME under the home, or null for none
  const char* expected;   // the working folder under the home
};

class WorkingFolderTest : public ::testing::TestWithParam<CacheCase> {
 protected:
  WorkingFolderTest() {
    hosts["boanova-site"] = slow.hostPort();
    test::writeCliSettings(home, home.str() + "/saved", hosts);
    slow.serve("/", "");
    slow.setDelay("/", std::chrono::milliseconds(800));
  }

  QProcessEnvironment environment() const {
    QProcessEnvironment env = test::homeAt(home);
    if (GetParam().cacheHome)
      env.insert(QStringLiteral("XDG_CACHE_HOME"), QString::fromStdString(home.str() + GetParam().cacheHome));
    return env;
  }

  TestServer slow;
  test::HostOverrides hosts = test::allHostsAt(TestServer().hostPort());  // refused at once
  testing::TempFolder home;
};

// zelvarin-cli started in another folder works in the cache folder, from
// its start (before any command runs) to the end of its slow listing.
TEST_P(WorkingFolderTest, ZelvarinCliWorksInTheCacheFolder) {
  const auto cli = test::startCliWith(environment(), {"list"});
  const fs::path expected = home.path() / GetParam().expected;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  fs::path current = currentFolderOf(*cli);
  // An empty path: the program has ended.
  while (current != expected && !current.empty() && std::chrono::steady_clock::now() < until) {
    QThread::msleep(5);
    current = currentFolderOf(*cli);
  }
  const CliRun run = test::finishCli(*cli);
  EXPECT_EQ(current, expected) << run.errText;
  EXPECT_TRUE(fs::is_directory(home.path() / GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Caches, WorkingFolderTest,
                         ::testing::Values(CacheCase{"xdgCacheHome", "/xdg-cache", "xdg-cache/zelvarin"},
                                           CacheCase{"homeCache", nullptr, ".cache/zelvarin"}),
                         testing::NamedCase());

// Ages a file as one last written `days` ago.
void age(const fs::path& file, int days) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(24 * days));
}

// The window enters the same folder and removes there what is left of a
// temp.mp3 download a week old, and nothing else.
TEST(WorkingFolderWindowTest, TheWindowWorksInTheCacheFolderAndClearsTempMp3sStalePartials) {
  testing::TempFolder home;
  const fs::path working = home.path() / ".cache/zelvarin";
  age(home.write(".cache/zelvarin/temp.mp3.zelvarin-part", "half"), 8);
  age(home.write(".cache/zelvarin/temp.mp3.zelvarin-resume", "record"), 8);
  age(home.write(".cache/zelvarin/other.mp3.zelvarin-part", "not ours"), 8);
  const auto window = test::startWindowProgram(home);
  ASSERT_TRUE(startedUp(*window));
  EXPECT_EQ(currentFolderOf(*window), working);
  ::kill(static_cast<pid_t>(window->processId()), SIGTERM);
  const CliRun run = test::finishCli(*window);
  EXPECT_EQ(run.exitCode, 128 + SIGTERM) << run.errText;
  EXPECT_FALSE(fs::exists(working / "temp.mp3.zelvarin-part"));
  EXPECT_FALSE(fs::exists(working / "temp.mp3.zelvarin-resume"));
  EXPECT_TRUE(fs::exists(working / "other.mp3.zelvarin-part"));
}

// zelvarin-cli get clears the same partials there before it lists.
TEST(WorkingFolderCliTest, GetClearsTempMp3sStalePartialsInTheCacheFolder) {
  testing::TempFolder home;
  test::writeCliSettings(home, home.str() + "/saved", test::allHostsAt(TestServer().hostPort()));
  const fs::path working = home.path() / ".cache/zelvarin";
  age(home.write(".cache/zelvarin/temp.mp3.zelvarin-part", "half"), 8);
  home.write(".cache/zelvarin/other.mp3.zelvarin-part", "not ours");
  const CliRun run = test::runCli(home, {"get", "11", "kanto"});
  EXPECT_EQ(run.exitCode, 1) << run.errText;
  EXPECT_FALSE(fs::exists(working / "temp.mp3.zelvarin-part"));
  EXPECT_TRUE(fs::exists(working / "other.mp3.zelvarin-part"));
}

// A cache folder that cannot be made is told, and the command goes on
// where it was started.
TEST(WorkingFolderFailureTest, ACacheFolderThatCannotBeMadeIsTold) {
  testing::TempFolder home;
  home.write("cache-file", "not a folder");
  QProcessEnvironment env = test::homeAt(home);
  env.insert(QStringLiteral("XDG_CACHE_HOME"), QString::fromStdString(home.str() + "/cache-file"));
  const CliRun run = test::finishCli(*test::startCliWith(env, {"stations"}));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.err, ::testing::ElementsAre("zelvarin-cli: cannot use the working folder " + home.str() +
                                              "/cache-file/zelvarin: Not a directory"));
}

}  // namespace
}  // namespace zelvarin
