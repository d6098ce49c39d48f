// The lock that tells a second instance that one runs already.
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
  // True only when another running instance holds the lock. A lock that
  // cannot be made at all (no folder, no right to write there) tells nothing
  // about other instances, so the program is not refused for it.
  bool anotherInstanceRuns() const { return anotherRuns_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool anotherRuns_ = false;
};

}  // namespace zelvarin
