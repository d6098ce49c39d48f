// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that tells a second instance that one runs already.
#pragma once

#include <QString>
#include <string>

#include "app/result.h"

namespace zelvarin {

// Held for the whole run: an exclusive flock on a file of our own at the
// lock's name (see openOwnFile). The system lets the lock go with the
// process, so only a running instance holds it; whatever else is at the
// name (an empty, foreign or unreadable file, a link, a FIFO, an empty
// folder) is replaced.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True only when another running instance holds the lock. A lock that
  // cannot be made at all (no folder, no right to write there) tells nothing
  // about other instances, so the program is not refused for it.
  bool anotherInstanceRuns() const { return anotherRuns_; }
  // A failure, with what to tell the user, only when the lock could not be
  // made because a folder with files in it stands at its name. A lock that
  // cannot be made for another reason is not told: a success here.
  const Result<>& lockResult() const { return lockResult_; }

 private:
  int fd_ = -1;
  bool anotherRuns_ = false;
  Result<> lockResult_ = Result<>::success();
};

}  // namespace zelvarin
