// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/single_instance.h"

#include "platform/locations.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QTemporaryDir>

namespace zelvarin {
namespace {

TEST(SingleInstance, SecondInstanceIsRefusedWhileTheFirstRuns) {
  QTemporaryDir dir;
  const QString lock = dir.filePath(QStringLiteral("zelvarin.lock"));
  auto first = std::make_unique<SingleInstance>(lock);
  ASSERT_FALSE(first->anotherInstanceRuns());
  EXPECT_TRUE(SingleInstance(lock).anotherInstanceRuns());
  first.reset();
  EXPECT_FALSE(SingleInstance(lock).anotherInstanceRuns());
}

TEST(SingleInstance, ALockThatCannotBeMadeRefusesNothing) {
  QTemporaryDir dir;
  EXPECT_FALSE(SingleInstance(dir.filePath(QStringLiteral("no/such/folder/zelvarin.lock"))).anotherInstanceRuns());
}

TEST(SingleInstance, LockOfACrashedInstanceIsTakenOver) {
  QTemporaryDir dir;
  const QString lock = dir.filePath(QStringLiteral("zelvarin.lock"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const SingleInstance held(lock);
    ::_exit(held.anotherInstanceRuns() ? 1 : 0);  // dies without cleaning up, as a crash would
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFile::exists(lock));
  EXPECT_FALSE(SingleInstance(lock).anotherInstanceRuns());
}

// Without a runtime folder of its own the lock goes to the temporary
// folder, which every user shares: another user's lock must refuse nobody.
TEST(SingleInstance, WithoutARuntimeFolderTheLockHasAPerUserName) {
  QTemporaryDir temp;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), tmp = qgetenv("TMPDIR");
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  // What the toolkit would make its fallback is not a folder: no runtime folder.
  QFile blocker(temp.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name)));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  const QString lock = instanceLockPath();
  const auto restore = [](const char* name, const QByteArray& value) {
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
  };
  restore("XDG_RUNTIME_DIR", runtime);
  restore("TMPDIR", tmp);
  EXPECT_EQ(lock, temp.filePath(QStringLiteral("zelvarin-%1.lock").arg(::getuid())));
}

}  // namespace
}  // namespace zelvarin
