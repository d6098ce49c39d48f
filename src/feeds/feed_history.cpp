// SPDX-License-Identifier: GPL-3.0-or-later
// The history file: its lines, read tolerantly, appended and trimmed under a lock.

#include "feeds/feed_history.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

namespace zelvarin {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool needsEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%'; }

std::string escaped(std::string_view field) {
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

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The field as it was before escaping; nothing for a bad escape or a
// character that should have been escaped.
std::optional<std::string> unescaped(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto c = static_cast<unsigned char>(field[i]);
    if (c != '%') {
      if (needsEscape(c)) return std::nullopt;
      out += field[i];
      continue;
    }
    const int high = i + 2 < field.size() ? hexDigit(field[i + 1]) : -1;
    const int low = high >= 0 ? hexDigit(field[i + 2]) : -1;
    if (low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

std::optional<HadLine> parseLine(std::string_view text) {
  const auto first = text.find('\t');
  const auto second = first == std::string_view::npos ? first : text.find('\t', first + 1);
  if (second == std::string_view::npos || text.find('\t', second + 1) != std::string_view::npos) return std::nullopt;
  auto station = unescaped(text.substr(0, first));
  auto feed = unescaped(text.substr(first + 1, second - first - 1));
  auto id = unescaped(text.substr(second + 1));
  if (!station || !feed || !id || station->empty() || feed->empty() || id->empty()) return std::nullopt;
  return HadLine{std::move(*station), std::move(*feed), std::move(*id)};
}

std::string reasonOf(int error) { return std::system_category().message(error); }

Failure cannotRecord(const std::string& path, int error) {
  return Failure{"cannot record what was had in " + path + ": " + reasonOf(error)};
}

// The whole of the open file's text.
Result<std::string> readAll(int fd, const std::string& path) {
  std::string text;
  char buffer[64 * 1024];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure{"cannot read " + path + ": " + reasonOf(errno)};
    if (n == 0) return Result<std::string>::success(std::move(text));
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Closes the descriptor whatever way the scope is left.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// The newest kHistoryLinesPerStation lines of each station, in their order.
std::string trimmedText(const std::vector<HadLine>& lines) {
  std::map<std::string, std::size_t> left;
  for (const HadLine& line : lines) ++left[line.station];
  std::string out;
  for (const HadLine& line : lines)
    if (left[line.station]-- <= kHistoryLinesPerStation) out += historyLineText(line);
  return out;
}

bool overLimit(const std::vector<HadLine>& lines) {
  std::map<std::string, std::size_t> count;
  for (const HadLine& line : lines)
    if (++count[line.station] > kHistoryLinesPerStation) return true;
  return false;
}

}  // namespace

std::string historyLineText(const HadLine& line) {
  return escaped(line.station) + '\t' + escaped(line.feed) + '\t' + escaped(line.id) + '\n';
}

std::vector<HadLine> readHistoryText(std::string_view text) {
  std::vector<HadLine> out;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return out;
    if (end - at <= kHistoryLineBytes)
      if (auto line = parseLine(text.substr(at, end - at))) out.push_back(std::move(*line));
    at = end + 1;
  }
}

StationHad stationHad(const std::vector<HadLine>& lines, std::string_view station, std::string_view feed) {
  StationHad out;
  for (const HadLine& line : lines)
    if (line.station == station && line.feed == feed) {
      out.known = true;
      out.ids.insert(line.id);
    }
  return out;
}

HistoryFile::HistoryFile(std::string path, const FeedSettings& feeds, OwnFileSteps steps)
    : path_(std::move(path)), feeds_(feeds), steps_(std::move(steps)) {}

Result<std::vector<HadLine>> HistoryFile::read() const {
  const OpenFile file{openOwnFileIfThere(path_, steps_)};
  if (file.fd < 0) {
    if (errno == ENOENT) return Result<std::vector<HadLine>>::success({});
    return Failure{"cannot read " + path_ + ": " + reasonOf(errno)};
  }
  const Result<std::string> text = readAll(file.fd, path_);
  if (!text) return text.failed();
  return Result<std::vector<HadLine>>::success(readHistoryText(*text));
}

Result<> HistoryFile::record(const std::vector<HadLine>& lines) {
  if (lines.empty()) return Result<>::success();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  // A trim by another program renames a new file into place while this one
  // waits for the lock: the file locked must still be the one at the name.
  // Each new try means another program has recorded meanwhile, so a
  // generous bound ends only a name something else keeps replacing.
  constexpr int kTries = 1000;
  for (int attempt = 1;; ++attempt) {
    OpenFile file{openOwnFile(path_, steps_)};
    if (file.fd < 0 && (errno != EAGAIN || attempt == kTries)) return cannotRecord(path_, errno);
    if (file.fd < 0) continue;
    if (::flock(file.fd, LOCK_EX) != 0) return cannotRecord(path_, errno);
    if (!namesOpenFile(file.fd, path_)) {
      if (attempt < kTries) continue;
      return cannotRecord(path_, EAGAIN);
    }
    const Result<std::string> text = readAll(file.fd, path_);
    if (!text) return text.failed();
    std::vector<HadLine> all = readHistoryText(*text);
    std::set<std::string> known;
    for (const HadLine& line : all) known.insert(historyLineText(line));
    // A line cut short (by a crash, a full disk) is no line: it goes, so
    // that the first line appended does not end it.
    if (!text->empty() && text->back() != '\n') {
      const std::size_t whole = text->rfind('\n') + 1;  // 0 when there is no line feed at all
      if (::ftruncate(file.fd, static_cast<off_t>(whole)) != 0) return cannotRecord(path_, errno);
    }
    std::string appended;
    for (const HadLine& line : lines) {
      std::string lineText = historyLineText(line);
      if (line.station.empty() || line.feed.empty() || line.id.empty() || lineText.size() - 1 > kHistoryLineBytes ||
          !known.insert(lineText).second)
        continue;
      appended += lineText;
      all.push_back(line);
    }
    if (appended.empty()) return Result<>::success();
    if (!overLimit(all)) {
      if (::lseek(file.fd, 0, SEEK_END) < 0 || !writeAll(file.fd, appended) || ::fsync(file.fd) != 0)
        return cannotRecord(path_, errno);
      return Result<>::success();
    }
    const std::string fresh = path_ + ".new";
    const OpenFile next{openOwnFile(fresh, steps_)};
    if (next.fd < 0 || ::ftruncate(next.fd, 0) != 0 || !writeAll(next.fd, trimmedText(all)) || ::fsync(next.fd) != 0 ||
        ::rename(fresh.c_str(), path_.c_str()) != 0) {
      const int error = errno;
      ::unlink(fresh.c_str());
      return cannotRecord(path_, error);
    }
    return Result<>::success();
  }
}

Result<> HistoryFile::recordHad(StationIndex station, const std::vector<std::string>& ids) {
  const StationFeed& feed = feeds_.of(station);
  if (feed.kind != StationFeed::Kind::Feed) return Result<>::success();
  std::vector<HadLine> lines;
  for (const std::string& id : ids) lines.push_back({feedKeyOf(station), feed.address, id});
  return record(lines);
}

}  // namespace zelvarin
