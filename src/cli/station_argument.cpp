// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a station from the command line: its number or its key.

#include "cli/station_argument.h"

#include <charconv>

#include "settings/feed_settings.h"
#include "text/text.h"

namespace zelvarin {

namespace {
// The station a word names: a whole number, or a station's key in any
// letter case. Nothing when it names none; `number` tells a word that was
// a number.
std::optional<StationIndex> stationNamed(const std::string& word, bool& number) {
  int k = -1;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), k);
  number = ec == std::errc() && end == word.data() + word.size();
  if (number) return k >= 0 && k < kStationCount ? std::optional(StationIndex::of(k)) : std::nullopt;
  for (StationIndex key = 0; key < kStationCount; ++key)
    if (equalsIgnoringCase(word, feedKeyOf(key))) return key;
  return std::nullopt;
}

std::string stationKeys(bool downloadsOnly) {
  std::string keys;
  for (StationIndex k = 0; k < kStationCount; ++k)
    if (!downloadsOnly || !stationInfo(k).opensRemotely) keys += (keys.empty() ? "" : ", ") + feedKeyOf(k);
  return keys;
}
}  // namespace

Result<StationIndex> stationArgument(const std::string& word) {
  bool number = false;
  const std::optional<StationIndex> k = stationNamed(word, number);
  if (!k && number) return Result<StationIndex>::failure("no station " + word + ": K runs from 0 to 12");
  if (!k)
    return Result<StationIndex>::failure("'" + word + "' is neither a station number from 0 to 12 nor a station key (" +
                                         stationKeys(false) + ")");
  return Result<StationIndex>::success(*k);
}

Result<StationIndex> downloadStationArgument(const std::string& word) {
  bool number = false;
  const std::optional<StationIndex> k = stationNamed(word, number);
  if (!k && number) return Result<StationIndex>::failure("no station " + word + ": K runs from 1 to 12");
  if (!k)
    return Result<StationIndex>::failure("'" + word + "' is neither a station number from 1 to 12 nor a station key (" +
                                         stationKeys(true) + ")");
  if (stationInfo(*k).opensRemotely)
    return Result<StationIndex>::failure("station " + word +
                                         " has nothing to download: its broadcasts are opened from their own "
                                         "addresses, which 'zelvarin-cli list' shows");
  return Result<StationIndex>::success(*k);
}

}  // namespace zelvarin
