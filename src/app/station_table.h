#pragma once

#include <array>
#include <string_view>

namespace zelvarin {

using StationIndex = int;
inline constexpr int kStationCount = 13;

struct StationInfo {
  std::string_view name;     // the broadcaster
  std::string_view caption;  // caption of its button Commandc(k)
  std::string_view prefix;   // start of its saved file names
  int urlSlots;              // fixed capacity of its URL list
};

// The thirteen broadcasters, by station index.
const std::array<StationInfo, kStationCount>& stationTable();

}  // namespace zelvarin
