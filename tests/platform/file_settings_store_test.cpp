// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_settings_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "fakes/fakes.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

namespace fs = std::filesystem;

// Permissions stop anyone but root, and CI runs as root: there the saves
// run as the unprivileged user nobody.
constexpr uid_t kNobody = 65534;

const std::string kBefore = "[ZELVARIN]\nhozon=/home/auxskultanto/elsendoj\nmp3=1\n";
const std::string kSaved = "[ZELVARIN]\nmp3=0\n";

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct PermissionCase {
  const char* name;
  mode_t mode;         // of the settings file before the save
  bool replaced;       // the save puts the new text there
  std::string answer;  // what the save says; "<path>" stands for the file
};

class FileSettingsStorePermissionTest : public ::testing::TestWithParam<PermissionCase> {};

// What the program cannot read it knows nothing of: a save would replace
// the user's settings with the few it holds, so the file is left alone.
TEST_P(FileSettingsStorePermissionTest, ASettingsFileThatCannotBeReadIsNeverReplaced) {
  const PermissionCase& c = GetParam();
  testing::TempFolder folder;
  const fs::path ini = folder.write("zelvarin.ini", kBefore);
  const bool root = ::geteuid() == 0;
  const uid_t user = root ? kNobody : ::geteuid();
  const gid_t group = root ? kNobody : ::getegid();
  ASSERT_EQ(::chown(folder.str().c_str(), user, group), 0);
  ASSERT_EQ(::chown(ini.c_str(), user, group), 0);
  ASSERT_EQ(::chmod(ini.c_str(), c.mode), 0);

  QProcess save;
  const QStringList probe{QStringLiteral(ZELVARIN_SETTINGS_SAVE_PROBE_PATH), QString::fromStdString(ini.string()),
                          QString::fromStdString(kSaved)};
  if (root)
    save.start(QStringLiteral("setpriv"),
               QStringList{"--reuid", QString::number(kNobody), "--regid", QString::number(kNobody), "--clear-groups"} +
                   probe);
  else
    save.start(probe.front(), probe.mid(1));
  ASSERT_TRUE(save.waitForFinished(60'000)) << save.errorString().toStdString();
  ASSERT_EQ(save.exitCode(), 0) << save.readAllStandardError().toStdString();

  std::string answer = c.answer;
  if (const auto at = answer.find("<path>"); at != std::string::npos) answer.replace(at, 6, ini.string());
  EXPECT_EQ(save.readAllStandardOutput().toStdString(), answer + "\n");
  EXPECT_EQ(readAll(ini), c.replaced ? kSaved : kBefore);
  struct stat info {};
  ASSERT_EQ(::stat(ini.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, user);
  if (!c.replaced) {
    EXPECT_EQ(info.st_mode & 07777, c.mode);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1) << "a file left behind";
}

INSTANTIATE_TEST_SUITE_P(Modes, FileSettingsStorePermissionTest,
                         ::testing::Values(PermissionCase{"ReadableIsReplaced", 0600, true, "saved"},
                                           PermissionCase{"WriteOnlyIsLeftAlone", 0200, false,
                                                          "Ne povas skribi <path>: Permission denied"},
                                           PermissionCase{"NoPermissionIsLeftAlone", 0000, false,
                                                          "Ne povas skribi <path>: Permission denied"}),
                         testing::NamedCase());

struct SizeCase {
  const char* name;
  std::size_t bytes;  // of the settings file
  bool read;          // it is read, and a save replaces it
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class FileSettingsStoreSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The sizes are written out: a bound read off the program's own constant
// would move with it.
TEST_P(FileSettingsStoreSizeTest, AFileOfMoreThanOneMiBIsNeitherReadNorReplaced) {
  const SizeCase& c = GetParam();
  testing::TempFolder folder;
  const std::string head = "[ZELVARIN]\nmp3=1\n";
  const std::string text = head + std::string(c.bytes - head.size(), ';');
  const fs::path ini = folder.write("zelvarin.ini", text);
  ASSERT_EQ(fs::file_size(ini), c.bytes);
  const auto before = fs::last_write_time(ini);
  FileSettingsStore store(QString::fromStdString(ini.string()));

  const auto loaded = store.load();
  EXPECT_EQ(loaded.has_value(), c.read);
  if (loaded) {
    EXPECT_TRUE(*loaded == text) << "read " << loaded->size() << " bytes";
  }
  const std::string tooLarge = ini.string() + ": larger than 1 MiB";
  EXPECT_EQ(store.refusal(), c.read ? std::nullopt : std::optional(tooLarge + "; not read, the defaults are used"));

  const Result saved = store.save(kSaved);
  EXPECT_EQ(saved.error(), c.read ? "" : "Ne povas skribi " + tooLarge);
  if (c.read) {
    EXPECT_EQ(readAll(ini), kSaved);
  } else {
    EXPECT_TRUE(readAll(ini) == text) << "the refused file was written";
    EXPECT_EQ(fs::last_write_time(ini), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileSettingsStoreSizeTest,
                         ::testing::Values(SizeCase{"OneMiBIsRead", 1'048'576, true},
                                           SizeCase{"OneByteMoreIsRefused", 1'048'577, false}),
                         testing::NamedCase());

}  // namespace
}  // namespace zelvarin
