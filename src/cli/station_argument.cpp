// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a station from the command line: its number or its key.

#include "cli/station_argument.h"

#include <charconv>

#include "settings/feed_settings.h"
#include "text/text.h"

namespace zelvarin {

namespace {
// The number a word is, when it is a whole number and nothing else.
std::optional<int> numberIn(const std::string& word) {
  int k = -1;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), k);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return k;
}

std::string stationKeys(bool downloadsOnly) {
  std::string keys;
  for (const StationIndex k : allStations())
    if (!downloadsOnly || !stationInfo(k).opensRemotely) keys += (keys.empty() ? "" : ", ") + feedKeyOf(k);
  return keys;
}

// The station a word names: a number in the table, or a station's key in
// any letter case. A failure otherwise, in words that give `range` and the
// keys of the stations it may name.
Result<StationIndex> namedStation(const std::string& word, const std::string& range, bool downloadsOnly) {
  if (const std::optional<int> k = numberIn(word)) {
    if (*k < 0 || *k >= kStationCount)
      return Result<StationIndex>::failure("no station " + word + ": K runs from " + range);
    return Result<StationIndex>::success(StationIndex::of(*k));
  }
  for (const StationIndex k : allStations())
    if (equalsIgnoringCase(word, feedKeyOf(k))) return Result<StationIndex>::success(k);
  return Result<StationIndex>::failure("'" + word + "' is neither a station number from " + range +
                                       " nor a station key (" + stationKeys(downloadsOnly) + ")");
}
}  // namespace

Result<StationIndex> stationArgument(const std::string& word) { return namedStation(word, "0 to 12", false); }

Result<StationIndex> downloadStationArgument(const std::string& word) {
  Result<StationIndex> k = namedStation(word, "1 to 12", true);
  if (k && stationInfo(*k).opensRemotely)
    return Result<StationIndex>::failure("station " + word +
                                         " has nothing to download: its broadcasts are opened from their own "
                                         "addresses, which 'zelvarin-cli list' shows");
  return k;
}

}  // namespace zelvarin
