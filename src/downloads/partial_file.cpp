// SPDX-License-Identifier: GPL-3.0-or-later
// A download's partial file: locked, written, checkpointed, and kept or moved.

#include "downloads/partial_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "app/own_file.h"
#include "downloads/partial_paths.h"

namespace zelvarin {

namespace {
std::string systemReason(int error) { return std::system_category().message(error); }

// Locks `fd` without waiting; errno tells why it could not.
bool lockNow(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// Only a record of our own is read: anything else at its name is cleared
// away, and the download starts from the beginning. A folder there is left
// alone; `folder` then says so.
std::optional<ResumeRecord> readRecord(const std::string& path, bool& folder) {
  const int fd = openOwnFileIfThere(path);
  if (fd < 0) {
    folder = errno == EISDIR;
    return std::nullopt;
  }
  std::string text(4096, '\0');
  const ssize_t n = ::read(fd, text.data(), text.size());
  ::close(fd);
  if (n <= 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(n));
  return parseResumeRecord(text);
}

// The start-up clean-up removes a name only when it is a regular file or a
// link (the link itself, never what it points at).
void unlinkIfFileOrLink(const std::string& path) {
  struct stat found {};
  if (::lstat(path.c_str(), &found) == 0 && (S_ISREG(found.st_mode) || S_ISLNK(found.st_mode))) ::unlink(path.c_str());
}
}  // namespace

PartialFile::Opening PartialFile::open(const std::string& target, const std::string& url, PartialFileSteps steps) {
  const std::string partial = partialPathFor(target);
  // A download that ends renames or removes its file while it holds it: a
  // file opened just before that is no longer the one at the path, and is
  // let go for a fresh one.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int fd = openOwnFile(partial);
    if (fd < 0) {
      const int error = errno;
      return {nullptr, error == EISDIR ? Opened::Folder : Opened::CannotOpen, error};
    }
    steps.betweenOpenAndLock();
    if (!lockNow(fd)) {
      const int error = errno;
      ::close(fd);
      return {nullptr, error == EWOULDBLOCK ? Opened::Busy : Opened::CannotOpen, error};
    }
    if (namesOpenFile(fd, partial))
      return {std::unique_ptr<PartialFile>(new PartialFile(fd, target, url, std::move(steps))), Opened::Held, 0};
    ::close(fd);
  }
  return {nullptr, Opened::CannotOpen, EAGAIN};  // five files in a row let go
}

void PartialFile::removeIfUnheld(const std::string& target) {
  const std::string partial = partialPathFor(target);
  const std::string record = resumeRecordPathFor(target);
  struct stat found {};
  if (::lstat(partial.c_str(), &found) != 0) {
    if (errno == ENOENT) unlinkIfFileOrLink(record);  // a record left alone
    return;
  }
  if (S_ISLNK(found.st_mode)) {
    // No download writes through a link: nobody holds it.
    ::unlink(partial.c_str());
    unlinkIfFileOrLink(record);
    return;
  }
  if (!S_ISREG(found.st_mode)) return;
  const int fd = ::open(partial.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  if (lockNow(fd) && namesOpenFile(fd, partial)) {
    unlinkIfFileOrLink(record);
    ::unlink(partial.c_str());
  }
  ::close(fd);
}

PartialFile::PartialFile(int fd, std::string target, std::string url, PartialFileSteps steps)
    : fd_(fd),
      steps_(std::move(steps)),
      target_(std::move(target)),
      partial_(partialPathFor(target_)),
      recordPath_(resumeRecordPathFor(target_)),
      found_(readRecord(recordPath_, recordFolder_)) {
  record_.url = std::move(url);
  struct stat info {};
  if (::fstat(fd_, &info) == 0) written_ = info.st_size;
}

PartialFile::~PartialFile() {
  if (recordFd_ >= 0) ::close(recordFd_);
  ::close(fd_);
}

std::int64_t PartialFile::sizeOnDisk() const {
  struct stat opened {
  }, named{};
  // A name that is gone, or whose folder is, says so in errno.
  if (::fstat(fd_, &opened) != 0 || ::lstat(partial_.c_str(), &named) != 0) return -1;
  if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
    errno = ENOENT;  // the name is another file's now: ours has none
    return -1;
  }
  return opened.st_size;
}

ResumeRecord PartialFile::resumePointFor(const std::string& url) const {
  if (!found_ || found_->url != url || found_->validator.empty() || found_->length <= 0) return {url, {}, -1, 0};
  ResumeRecord point = *found_;
  point.length = std::min(point.length, written_);
  return point;
}

Result<> PartialFile::begin(const BodyStart& start) {
  begun_ = true;
  const bool continuing = start.offset > 0;
  if (!continuing && found_) {
    // The old record no longer describes the file.
    ::unlink(recordPath_.c_str());
    found_.reset();
  }
  record_.validator = start.validator;
  record_.total = start.total;
  written_ = synced_ = record_.length = continuing ? start.offset : 0;
  // Cut only what lies past the start. On ext4 even a truncation that
  // changes nothing, down to size 0, makes the close write the whole file
  // out (auto_da_alloc), which costs a fresh download a third of its time.
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || (info.st_size > written_ && ::ftruncate(fd_, written_) != 0) ||
      ::lseek(fd_, written_, SEEK_SET) != written_)
    return cannotWrite(errno);
  return Result<>::success();
}

Result<> PartialFile::write(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return cannotWrite(n < 0 ? errno : ENOSPC);
    data += n;
    size -= static_cast<std::size_t>(n);
    written_ += n;
  }
  if (!record_.validator.empty() && written_ >= kMinimumToKeep && written_ - synced_ >= kCheckpointBytes) checkpoint();
  return Result<>::success();
}

Result<> PartialFile::cannotWrite(int error) const {
  return Result<>::failure("Ne povas skribi " + target_ + ": " + systemReason(error));
}

bool PartialFile::checkpoint() {
  if (steps_.syncData(fd_) != 0) return false;
  synced_ = record_.length = written_;
  return writeRecord();
}

bool PartialFile::writeRecord() {
  // An address with a line break cannot be recorded: such a download is
  // simply not resumed.
  if (record_.url.find_first_of("\r\n") != std::string::npos) return false;
  if (recordFd_ < 0) recordFd_ = openOwnFile(recordPath_);
  if (recordFd_ < 0) return false;
  // Rewritten in place; a record cut short by a crash does not parse, and
  // the next try starts over.
  const std::string text = formatResumeRecord(record_);
  return ::pwrite(recordFd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) &&
         ::ftruncate(recordFd_, static_cast<off_t>(text.size())) == 0;
}

bool PartialFile::keepIfResumable() {
  if (removed_) return false;
  // No new body came: the file is as an earlier try left it.
  if (!begun_ && resumePointFor(record_.url).length >= kMinimumToKeep) return true;
  if (begun_ && !record_.validator.empty() && written_ >= kMinimumToKeep && checkpoint()) return true;
  remove();
  return false;
}

void PartialFile::remove() {
  if (removed_) return;
  removed_ = true;
  if (recordFd_ >= 0) ::close(recordFd_);
  recordFd_ = -1;
  ::unlink(recordPath_.c_str());
  ::unlink(partial_.c_str());
}

Result<> PartialFile::moveTo(const std::string& target) {
  // The record goes first: a file without one is never resumed, a record
  // without its file is never read.
  if (recordFd_ >= 0) ::close(recordFd_);
  recordFd_ = -1;
  ::unlink(recordPath_.c_str());
  if (::rename(partial_.c_str(), target.c_str()) != 0) {
    Result<> failed = Result<>::failure(systemReason(errno));
    remove();
    return failed;
  }
  removed_ = true;
  return Result<>::success();
}

}  // namespace zelvarin
