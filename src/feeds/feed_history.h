// SPDX-License-Identifier: GPL-3.0-or-later
// The history of what was had: one line per feed item a listener saved or
// declared heard, appended to a small text file.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/had_items.h"
#include "app/own_file.h"
#include "app/result.h"
#include "app/station_feeds.h"

namespace zelvarin {

// One line: the station's FEEDS key, the feed's address as set, the item's
// identity.
struct HadLine {
  std::string station;
  std::string feed;
  std::string id;
  bool operator==(const HadLine&) const = default;
};

// The newest lines of a station that a trim keeps, and the longest line
// read or written (a longer one is skipped).
inline constexpr std::size_t kHistoryLinesPerStation = 4096;
inline constexpr std::size_t kHistoryLineBytes = 32 * 1024;

// The line as written, with its line feed. Each field is written with "%",
// every control character (tab and line breaks among them) and DEL as
// "%XX", so no field can break the line into others.
std::string historyLineText(const HadLine& line);

// The lines of a history file's text, oldest first. Read tolerantly: a last
// line without its line feed (cut by a crash or a full disk), a line that
// is too long, that has not three fields or an empty one, or a bad escape
// is skipped, and the others still count.
std::vector<HadLine> readHistoryText(std::string_view text);

// What the history holds for one station's feed.
struct StationHad {
  bool known = false;  // some line is recorded for this station and feed
  std::set<std::string> ids;
};
StationHad stationHad(const std::vector<HadLine>& lines, std::string_view station, std::string_view feed);

// The history file at `path`. Opened by the own-file rules (a link, a FIFO
// or anything but a regular file of ours there is cleared away); appends
// and trims hold an exclusive flock on it, and a trim (past
// kHistoryLinesPerStation lines of one station) writes the whole file anew
// beside it and renames it into place, so that two programs recording at
// once lose no line.
class HistoryFile : public HadItems {
 public:
  HistoryFile(std::string path, const FeedSettings& feeds, OwnFileSteps steps = {});

  // Every line; none when the file is not there.
  Result<std::vector<HadLine>> read() const;
  // Appends those of `lines` not recorded yet, synced to disk.
  Result<> record(const std::vector<HadLine>& lines);
  // HadItems: the items of a station with a feed; nothing for a station
  // that reads its built-in pages.
  Result<> recordHad(StationIndex station, const std::vector<std::string>& ids) override;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  const FeedSettings& feeds_;
  OwnFileSteps steps_;
};

}  // namespace zelvarin
