#include "platform/single_instance.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zelvarin
