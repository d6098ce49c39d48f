// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk, replaced atomically on every write.

#include "platform/file_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zelvarin {

namespace {
constexpr std::string_view kTooLarge = "larger than 1 MiB";

std::string reasonOf(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  if (static_cast<std::uint64_t>(info.st_size) > kMaxSettingsBytes) return std::string(kTooLarge);
  return {};
}
}  // namespace

std::optional<std::string> FileSettingsStore::reasonRefused() const {
  struct stat info {};
  if (::stat(QFile::encodeName(path_).constData(), &info) != 0) return std::nullopt;
  std::string reason = reasonOf(info);
  if (reason.empty()) return std::nullopt;
  return reason;
}

std::optional<std::string> FileSettingsStore::refusal() {
  const auto reason = reasonRefused();
  if (!reason) return std::nullopt;
  return path_.toStdString() + ": " + *reason + "; not read, the defaults are used";
}

std::optional<std::string> FileSettingsStore::load() {
  // Nothing but a regular file is opened: a device or a FIFO is not even
  // touched. What is opened is checked again, and opened without blocking,
  // in case the name was given to something else in between.
  if (reasonRefused()) return std::nullopt;
  const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && reasonOf(info).empty();
  // One byte past what it held tells a file that grew since, past the
  // limit too.
  std::string text(regular ? static_cast<std::size_t>(info.st_size) + 1 : 0, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!regular || got > kMaxSettingsBytes) return std::nullopt;
  text.resize(got);
  return text;
}

Result<> FileSettingsStore::save(const std::string& text) {
  const std::string cannot = "Ne povas skribi " + path_.toStdString() + ": ";
  // What was refused, or cannot be read, would be replaced by what little
  // was known of it: leave it alone.
  if (const auto reason = reasonRefused()) return Result<>::failure(cannot + *reason);
  const QByteArray name = QFile::encodeName(path_);
  if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), R_OK) != 0)
    return Result<>::failure(cannot + std::strerror(errno));
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return Result<>::failure(cannot + file.errorString().toStdString());
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    return Result<>::failure(cannot + reason);
  }
  if (!file.commit()) return Result<>::failure(cannot + file.errorString().toStdString());
  return Result<>::success();
}

}  // namespace zelvarin
