// SPDX-License-Identifier: GPL-3.0-or-later
// Something else put first at a name where the program keeps a file of its
// own: the settings file, the instance lock, a download's partial file and
// its resume record. Whatever is planted there, no file elsewhere changes,
// nothing hangs, and what the program tells is the right thing.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "downloads/partial_paths.h"
#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "platform/file_settings_store.h"
#include "platform/single_instance.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "support/case_names.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

namespace fs = std::filesystem;

// A hang, not a speed, is what this catches: the sanitizer build on a small
// machine is slow.
constexpr auto kBound = std::chrono::seconds(60);

enum class Plant { SymbolicLink, DanglingLink, HardLink, Fifo, Folder, EmptyFolder, Device, Garbage, Oversized };
enum class Place { Settings, Lock, Partial, Record };

// The user's own file elsewhere, which links and second names point at.
const std::string kOutsideText = "[ZELVARIN]\nhozon=/outside\n";

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Puts `what` at `at`; false when this system does not let a test make it.
bool plant(Plant what, const fs::path& at, const fs::path& outside) {
  switch (what) {
    case Plant::SymbolicLink:
      return ::symlink(outside.c_str(), at.c_str()) == 0;
    case Plant::DanglingLink:
      fs::remove(outside);
      return ::symlink(outside.c_str(), at.c_str()) == 0;
    case Plant::HardLink:
      return ::link(outside.c_str(), at.c_str()) == 0;
    case Plant::Fifo:
      return ::mkfifo(at.c_str(), 0600) == 0;
    case Plant::Folder:
      return fs::create_directory(at) && (std::ofstream(at / "inside") << "kept").good();
    case Plant::EmptyFolder:
      return fs::create_directory(at);
    case Plant::Device:
      return ::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;  // a null device
    case Plant::Garbage:
      return (std::ofstream(at, std::ios::binary) << std::string("\x00\xff garbage", 10)).good();
    case Plant::Oversized:
      return (std::ofstream(at, std::ios::binary) << "[ZELVARIN]\nhozon=/big\n"
                                                  << std::string(kMaxSettingsBytes, ';'))
          .good();
  }
  return false;
}

// What stands at a name: its type, and its bytes when it is a file.
std::string whatIsAt(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "nothing";
  if (S_ISLNK(info.st_mode)) return "link to " + fs::read_symlink(path).string();
  if (S_ISFIFO(info.st_mode)) return "fifo";
  if (S_ISCHR(info.st_mode)) return "device";
  if (S_ISDIR(info.st_mode)) return "folder holding " + readAll(path / "inside");
  return "file of " + std::to_string(info.st_nlink) + " names: " + readAll(path);
}

// Runs `act` in a child process and hands back what it reports; nothing
// when it had not ended within the bound (it is then killed).
std::optional<std::string> reportOfChild(const std::function<std::string()>& act) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    const std::string report = act();
    const bool sent = ::write(pipe[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string report;
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  bool ended = false;
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    pollfd wait{pipe[0], POLLIN, 0};
    if (::poll(&wait, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
    if (n > 0) report.append(buffer, static_cast<std::size_t>(n));
    ended = n == 0;
  }
  ::close(pipe[0]);
  if (!ended) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return report;
}

// The settings as a start reads them, then one setting saved.
std::string startAndSave(const fs::path& ini) {
  FileSettingsStore store(QString::fromStdString(ini.string()));
  Settings settings(store);
  const StartupState startup = loadStartupState(settings, "/own");
  std::string told;
  for (const std::string& problem : startup.settingsProblems) told += problem;
  const Result<> saved = settings.writeSetting("mp3", " 0");
  return "folder " + startup.state.downloadFolder + "; told " + told + "; saved " +
         (saved ? std::string("yes") : saved.error());
}

// `zelvarin-cli get` of a broadcast large enough to be checkpointed, so
// that its resume record is written as well as its partial file: how it
// ended, what it told and what it saved. Nothing when it did not end.
class GetRun {
 public:
  static constexpr std::uint64_t kSize = 6 * 1024 * 1024;  // past the first checkpoint at 4 MiB

  explicit GetRun(const testing::TempFolder& home) : home_(home) {
    fs::create_directories(saved().parent_path());
    test::writeCliSettings(home, saved().parent_path().string(), test::allHostsAt(server_.hostPort()));
    server_.serve("/", "<a href=\"" + server_.url("/getfile/0/kanto.mp3") + "\">kanto</a>\n");
    server_.serveResumable("/getfile/0/kanto.mp3", kSize, {});
  }
  fs::path saved() const { return home_.path() / "saved" / "vej-kanto.mp3"; }

  std::optional<std::string> operator()() const {
    const test::CliRun run = test::runCli(home_, {QStringLiteral("get"), QStringLiteral("11"), QStringLiteral("kanto")},
                                          std::chrono::duration_cast<std::chrono::milliseconds>(kBound));
    if (run.exitCode < 0) return std::nullopt;
    std::string told;
    for (const std::string& line : run.err) told += line;
    struct stat info {};
    const bool file = ::lstat(saved().c_str(), &info) == 0 && S_ISREG(info.st_mode);
    return "exit " + std::to_string(run.exitCode) + "; told " + told + "; saved " +
           (file ? std::to_string(info.st_size) + " bytes" : "nothing");
  }

 private:
  const testing::TempFolder& home_;
  test::TestServer server_;
};

// A start's lock, and whether the name then leads to a file it holds.
std::string takeLock(const fs::path& lock) {
  const SingleInstance instance(QString::fromStdString(lock.string()));
  const int fd = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (fd >= 0) ::close(fd);
  return std::string("another ") + (instance.anotherInstanceRuns() ? "runs" : "none") + "; told " +
         instance.lockResult().error() + "; held " + (held ? "yes" : "no");
}

struct PlantedCase {
  const char* name;
  Place place;
  Plant plant;
  std::string report;   // "<at>" stands for the planted name
  std::string outside;  // what is at the outside name afterwards; "" for as it was
  std::string at;       // what stands at the planted name afterwards; "" for as it was
};

std::string withPath(std::string text, const std::string& path) {
  for (auto at = text.find("<at>"); at != std::string::npos; at = text.find("<at>", at + path.size()))
    text.replace(at, 4, path);
  return text;
}

class PlantedFileTest : public ::testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedFileTest, NothingElseChangesNothingHangsAndTheRightThingIsTold) {
  const PlantedCase& c = GetParam();
  testing::TempFolder root;
  const fs::path outside = root.write("elsewhere/important", kOutsideText);
  const bool downloading = c.place == Place::Partial || c.place == Place::Record;
  std::optional<GetRun> get;
  if (downloading) get.emplace(root);
  const fs::path at = [&] {
    switch (c.place) {
      case Place::Settings:
        return root.path() / "zelvarin.ini";
      case Place::Lock:
        return root.path() / "zelvarin.lock";
      case Place::Partial:
        return fs::path(partialPathFor(get->saved().string()));
      case Place::Record:
        break;
    }
    return fs::path(resumeRecordPathFor(get->saved().string()));
  }();
  if (!plant(c.plant, at, outside)) GTEST_SKIP() << "this system does not let a test make it";
  const std::string outsideBefore = whatIsAt(outside);
  const std::string atBefore = whatIsAt(at);

  // The settings and the lock are read in a child that can be killed; the
  // download is a process of its own already.
  const auto report = downloading
                          ? (*get)()
                          : reportOfChild([&] { return c.place == Place::Settings ? startAndSave(at) : takeLock(at); });

  ASSERT_TRUE(report) << "no answer within " << kBound.count() << " s";
  EXPECT_EQ(*report, withPath(c.report, at.string()));
  EXPECT_EQ(whatIsAt(outside), c.outside.empty() ? outsideBefore : c.outside);
  EXPECT_EQ(whatIsAt(at), c.at.empty() ? atBefore : withPath(c.at, outside.string()));
}

const std::string kDefaults = "; not read, the defaults are used";
const std::string kHeld = "another none; told ; held yes";
const std::string kOwnLockFile = "file of 1 names: ";
const std::string kSavedAfresh = "exit 0; told ; saved " + std::to_string(GetRun::kSize) + " bytes";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedFileTest,
    ::testing::Values(
        // The settings file: a link to a regular file is the user's own file.
        PlantedCase{"SettingsThroughALink", Place::Settings, Plant::SymbolicLink, "folder /outside; told ; saved yes",
                    "file of 1 names: " + kOutsideText + "mp3= 0\n", ""},
        PlantedCase{"SettingsThroughADanglingLink", Place::Settings, Plant::DanglingLink,
                    "folder /own; told ; saved yes", "file of 1 names: [ZELVARIN]\nmp3= 0\n", ""},
        PlantedCase{"SettingsWithASecondName", Place::Settings, Plant::HardLink, "folder /outside; told ; saved yes",
                    "file of 1 names: " + kOutsideText, "file of 1 names: " + kOutsideText + "mp3= 0\n"},
        PlantedCase{"SettingsFifo", Place::Settings, Plant::Fifo,
                    "folder /own; told <at>: not a regular file" + kDefaults +
                        "; saved Ne povas skribi <at>: not a regular file",
                    "", ""},
        PlantedCase{"SettingsDevice", Place::Settings, Plant::Device,
                    "folder /own; told <at>: not a regular file" + kDefaults +
                        "; saved Ne povas skribi <at>: not a regular file",
                    "", ""},
        PlantedCase{
            "SettingsFolder", Place::Settings, Plant::Folder,
            "folder /own; told <at>: Is a directory" + kDefaults + "; saved Ne povas skribi <at>: Is a directory", "",
            ""},
        PlantedCase{
            "SettingsOversized", Place::Settings, Plant::Oversized,
            "folder /own; told <at>: larger than 1 MiB" + kDefaults + "; saved Ne povas skribi <at>: larger than 1 MiB",
            "", ""},
        // The lock: only a running instance refuses a start; our name is
        // cleared of anything else, and what it led to keeps its bytes.
        PlantedCase{"LockLink", Place::Lock, Plant::SymbolicLink, kHeld, "", kOwnLockFile},
        PlantedCase{"LockDanglingLink", Place::Lock, Plant::DanglingLink, kHeld, "nothing", kOwnLockFile},
        PlantedCase{"LockWithASecondName", Place::Lock, Plant::HardLink, kHeld, "file of 1 names: " + kOutsideText,
                    kOwnLockFile},
        PlantedCase{"LockFifo", Place::Lock, Plant::Fifo, kHeld, "", kOwnLockFile},
        PlantedCase{"LockDevice", Place::Lock, Plant::Device, kHeld, "", kOwnLockFile},
        PlantedCase{"LockGarbage", Place::Lock, Plant::Garbage, kHeld, "", ""},
        PlantedCase{"LockEmptyFolder", Place::Lock, Plant::EmptyFolder, kHeld, "", kOwnLockFile},
        PlantedCase{"LockFolder", Place::Lock, Plant::Folder,
                    "another none; told Ne povas skribi <at>: Is a directory; held no", "", ""},
        // A download's partial file and record: anything but a file of our
        // own at their names is cleared away, this name only, and the
        // download starts afresh; a folder is left alone and told.
        PlantedCase{"PartialLink", Place::Partial, Plant::SymbolicLink, kSavedAfresh, "", "nothing"},
        PlantedCase{"PartialDanglingLink", Place::Partial, Plant::DanglingLink, kSavedAfresh, "nothing", "nothing"},
        PlantedCase{"PartialWithASecondName", Place::Partial, Plant::HardLink, kSavedAfresh,
                    "file of 1 names: " + kOutsideText, "nothing"},
        PlantedCase{"PartialFifo", Place::Partial, Plant::Fifo, kSavedAfresh, "", "nothing"},
        PlantedCase{"PartialDevice", Place::Partial, Plant::Device, kSavedAfresh, "", "nothing"},
        PlantedCase{"PartialFolder", Place::Partial, Plant::Folder,
                    "exit 1; told 11: Ne povas skribi <at>: Is a directory; saved nothing", "", ""},
        PlantedCase{"RecordLink", Place::Record, Plant::SymbolicLink, kSavedAfresh, "", "nothing"},
        PlantedCase{"RecordDanglingLink", Place::Record, Plant::DanglingLink, kSavedAfresh, "nothing", "nothing"},
        PlantedCase{"RecordWithASecondName", Place::Record, Plant::HardLink, kSavedAfresh,
                    "file of 1 names: " + kOutsideText, "nothing"},
        PlantedCase{"RecordFifo", Place::Record, Plant::Fifo, kSavedAfresh, "", "nothing"},
        PlantedCase{"RecordDevice", Place::Record, Plant::Device, kSavedAfresh, "", "nothing"},
        // No record can be kept, so this one download is not resumable,
        // and says so.
        PlantedCase{
            "RecordFolder", Place::Record, Plant::Folder,
            "exit 0; told 11: Ne povas skribi <at>: Is a directory; saved " + std::to_string(GetRun::kSize) + " bytes",
            "", ""}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
