// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/kept_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zelvarin {
namespace {

// Turns text into a one-line field and back, and reads, writes and replaces whole files.
// escapedField and unescapedField share needsEscape, so writer and reader agree on which bytes are
// escaped. replaceFileWith calls writeWholeText on the ".new" file and renames it only once that
// has succeeded.
constexpr char kHex[] = "0123456789ABCDEF";

bool needsEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string escapedField(std::string_view field) {
  std::string out;
  for (const char ch : field) {
    const auto c = static_cast<unsigned char>(ch);
    if (needsEscape(c)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

std::optional<std::string> unescapedField(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto c = static_cast<unsigned char>(field[i]);
    if (c != '%') {
      if (needsEscape(c)) return std::nullopt;
      out += field[i];
      continue;
    }
    // Both digits must lie inside the field, and the second is looked at only when the first is
    // good. "%0A" gives 0 * 16 + 10 = 10, a line feed; "%41" gives 65, which needs no escape, so
    // the field is refused.
    const int high = i + 2 < field.size() ? hexDigit(field[i + 1]) : -1;
    const int low = high >= 0 ? hexDigit(field[i + 2]) : -1;
    // Only what needs it is escaped, so that a field has one written form.
    if (low < 0 || !needsEscape(static_cast<unsigned char>(high * 16 + low))) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

Result<std::string> readWholeFile(int fd, const std::string& path) {
  std::string text;
  char buffer[64 * 1024];
  for (off_t at = 0;;) {
    // pread takes its own offset, so reading starts at byte 0 wherever the descriptor stands and
    // leaves that position alone.
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure{"cannot read " + path + ": " + std::system_category().message(errno)};
    if (n == 0) return Result<std::string>::success(std::move(text));
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

bool writeWholeText(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, and callers need one to report.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int replaceFileWith(const std::string& path, std::string_view text, const OwnFileSteps& steps) {
  const std::string fresh = path + ".new";
  const int fd = openOwnFile(fresh, steps);
  if (fd < 0) return errno;
  // The text must be on disk before the rename makes it visible under `path`.
  const bool written = ::ftruncate(fd, 0) == 0 && writeWholeText(fd, text) && ::fsync(fd) == 0;
  // Saved before close, which may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (!written || ::rename(fresh.c_str(), path.c_str()) != 0) {
    const int failed = written ? errno : error;
    ::unlink(fresh.c_str());
    return failed;
  }
  return 0;
}

}  // namespace zelvarin
