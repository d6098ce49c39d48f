// The lock that tells a second instance that one runs already.

#include "platform/single_instance.h"

namespace zelvarin {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath)) {
  // Never stale by age: only a lock whose process has died is taken over.
  lock_->setStaleLockTime(0);
  anotherRuns_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
}

}  // namespace zelvarin
