// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a station number from the command line.

#include "cli/station_argument.h"

#include <charconv>

namespace zelvarin {

std::optional<StationIndex> downloadStationArgument(const std::string& word, std::string& mistake) {
  int k = -1;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), k);
  if (ec != std::errc() || end != word.data() + word.size()) {
    mistake = "'" + word + "' is not a station number from 1 to 12";
  } else if (k < 0 || k >= kStationCount) {
    mistake = "no station " + word + ": K runs from 1 to 12";
  } else if (stationInfo(StationIndex::of(k)).opensRemotely) {
    mistake = "station " + word +
              " has nothing to download: its broadcasts are opened from their own addresses, which "
              "'zelvarin-cli list' shows";
  } else {
    return StationIndex::of(k);
  }
  return std::nullopt;
}

}  // namespace zelvarin
