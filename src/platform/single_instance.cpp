// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that tells a second instance that one runs already.

#include "platform/single_instance.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFile>

#include "app/own_file.h"

namespace zelvarin {

SingleInstance::SingleInstance(const QString& lockPath) {
  const std::string path = QFile::encodeName(lockPath).toStdString();
  // A file let go by an instance that ends, or replaced by one that starts,
  // is no longer the one at the name: it is left for a fresh one.
  for (int round = 0; round < 5; ++round) {
    int fd = openOwnFile(path);
    // An empty folder holds nothing of anyone's; one with files is told.
    if (fd < 0 && errno == EISDIR && ::rmdir(path.c_str()) == 0) fd = openOwnFile(path);
    if (fd < 0) {
      struct stat found {};
      if (::lstat(path.c_str(), &found) == 0 && S_ISDIR(found.st_mode))
        lockResult_ = Result<>::failure("Ne povas skribi " + path + ": " + std::strerror(EISDIR));
      return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      anotherRuns_ = errno == EWOULDBLOCK;
      ::close(fd);
      return;
    }
    if (namesOpenFile(fd, path)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace zelvarin
