#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace zelvarin {

// Held for the whole run. A lock left by a crashed instance is stale (its
// process is gone) and is taken over.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath);
  // False when another running instance holds the lock.
  bool acquired() const { return acquired_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

}  // namespace zelvarin
