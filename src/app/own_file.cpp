// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the files the program keeps for itself without following links or blocking.

#include "app/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zelvarin {

namespace {
bool isOurs(const struct stat& info) { return S_ISREG(info.st_mode) && info.st_nlink == 1; }

// Opens the regular file found at `path` as `found` without following a
// link or blocking; -1 when the name leads to something else by now.
int openFound(const std::string& path, const struct stat& found) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !isOurs(opened) || opened.st_dev != found.st_dev || opened.st_ino != found.st_ino) {
    ::close(fd);
    errno = EAGAIN;
    return -1;
  }
  return fd;
}

int blocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

int openOwn(const std::string& path, bool create, const OwnFileSteps& steps) {
  // Each round either opens what is there or clears the name; a name that
  // keeps being filled again by someone else is given up after a few.
  for (int round = 0; round < 8; ++round) {
    struct stat found {};
    const bool seen = ::lstat(path.c_str(), &found) == 0;
    const int lookError = errno;
    steps.afterLook();
    if (!seen) {
      if (lookError != ENOENT) {
        errno = lookError;
        return -1;
      }
      if (!create) return -1;
      const int fd =
          ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
      if (fd >= 0) return blocking(fd);
      if (errno != EEXIST) return -1;
      continue;
    }
    if (S_ISDIR(found.st_mode)) {
      errno = EISDIR;
      return -1;
    }
    if (isOurs(found)) {
      if (const int fd = openFound(path, found); fd >= 0) return blocking(fd);
      if (errno != EAGAIN && errno != ENOENT && errno != ELOOP) return -1;
      continue;
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  }
  errno = EAGAIN;
  return -1;
}
}  // namespace

int openOwnFile(const std::string& path, const OwnFileSteps& steps) { return openOwn(path, true, steps); }

int openOwnFileIfThere(const std::string& path, const OwnFileSteps& steps) { return openOwn(path, false, steps); }

bool namesOpenFile(int fd, const std::string& path) {
  struct stat opened {
  }, named{};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace zelvarin
