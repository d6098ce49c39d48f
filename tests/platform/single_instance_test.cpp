#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvarin {
namespace {

TEST(SingleInstance, SecondInstanceIsRefusedWhileTheFirstRuns) {
  QTemporaryDir dir;
  const QString lock = dir.filePath(QStringLiteral("zelvarin.lock"));
  auto first = std::make_unique<SingleInstance>(lock);
  ASSERT_TRUE(first->acquired());
  EXPECT_FALSE(SingleInstance(lock).acquired());
  first.reset();
  EXPECT_TRUE(SingleInstance(lock).acquired());
}

TEST(SingleInstance, LockOfACrashedInstanceIsTakenOver) {
  QTemporaryDir dir;
  const QString lock = dir.filePath(QStringLiteral("zelvarin.lock"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    QLockFile held(lock);
    held.tryLock(0);
    ::_exit(held.isLocked() ? 0 : 1);  // dies without unlocking, as a crash would
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFile::exists(lock));
  EXPECT_TRUE(SingleInstance(lock).acquired());
}

}  // namespace
}  // namespace zelvarin
