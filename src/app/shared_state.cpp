// SPDX-License-Identifier: GPL-3.0-or-later
// The state the whole program shares.

#include "app/shared_state.h"

namespace zelvarin {

namespace {
// Fills the shared state's per-station arrays from the station table, where place k in each array
// belongs to row k of the table. Each list gets its own row's number of URL slots, and the
// prefixes are copied into strings.
std::array<EpisodeList, kStationCount> emptyLists() {
  std::array<EpisodeList, kStationCount> lists;
  for (int k = 0; k < kStationCount; ++k)
    lists[static_cast<std::size_t>(k)] = EpisodeList(stationTable()[static_cast<std::size_t>(k)].urlSlots);
  return lists;
}

std::array<std::string, kStationCount> tablePrefixes() {
  std::array<std::string, kStationCount> prefixes;
  for (int k = 0; k < kStationCount; ++k)
    prefixes[static_cast<std::size_t>(k)] = std::string(stationTable()[static_cast<std::size_t>(k)].prefix);
  return prefixes;
}
}  // namespace

SharedState::SharedState()
    : stations(emptyLists()), stationPrefix(tablePrefixes()), dayAbbrev(standardDayAbbreviations()) {}

}  // namespace zelvarin
