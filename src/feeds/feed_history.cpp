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

#include "feeds/kept_files.h"

namespace zelvarin {
namespace {

std::optional<HadLine> parseLine(std::string_view text) {
  const auto first = text.find('\t');
  const auto second = first == std::string_view::npos ? first : text.find('\t', first + 1);
  if (second == std::string_view::npos || text.find('\t', second + 1) != std::string_view::npos) return std::nullopt;
  auto station = unescapedField(text.substr(0, first));
  auto feed = unescapedField(text.substr(first + 1, second - first - 1));
  auto id = unescapedField(text.substr(second + 1));
  if (!station || !feed || !id || station->empty() || feed->empty() || id->empty()) return std::nullopt;
  return HadLine{std::move(*station), std::move(*feed), std::move(*id)};
}

std::string reasonOf(int error) { return std::system_category().message(error); }

Failure cannotRecord(const std::string& path, int error) {
  return Failure{"cannot record what was had in " + path + ": " + reasonOf(error)};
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
  return escapedField(line.station) + '\t' + escapedField(line.feed) + '\t' + escapedField(line.id) + '\n';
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
  const Result<std::string> text = readWholeFile(file.fd, path_);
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
    const Result<std::string> text = readWholeFile(file.fd, path_);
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
      if (::lseek(file.fd, 0, SEEK_END) < 0 || !writeWholeText(file.fd, appended) || ::fsync(file.fd) != 0)
        return cannotRecord(path_, errno);
      return Result<>::success();
    }
    if (const int error = replaceFileWith(path_, trimmedText(all), steps_); error != 0)
      return cannotRecord(path_, error);
    return Result<>::success();
  }
}

Result<> HistoryFile::recordHad(StationIndex station, const std::vector<std::string>& ids) {
  const StationFeed& feed = feeds_.of(station);
  if (feed.kind != StationFeed::Kind::Feed) return Result<>::success();
  std::vector<HadLine> lines;
  lines.reserve(ids.size());
  for (const std::string& id : ids) lines.push_back({feedKeyOf(station), feed.address, id});
  return record(lines);
}

}  // namespace zelvarin
