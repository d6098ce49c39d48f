#include "app/shared_state.h"

namespace zelvarin {

namespace {
std::array<EpisodeList, kStationCount> emptyLists() {
  std::array<EpisodeList, kStationCount> lists;
  for (int k = 0; k < kStationCount; ++k)
    lists[static_cast<std::size_t>(k)] = EpisodeList(stationTable()[static_cast<std::size_t>(k)].urlSlots);
  return lists;
}
}  // namespace

SharedState::SharedState() : stations(emptyLists()) {}

void SharedState::fillStationPrefixes() {
  for (int k = 0; k < kStationCount; ++k)
    stationPrefix[static_cast<std::size_t>(k)] = std::string(stationTable()[static_cast<std::size_t>(k)].prefix);
}

}  // namespace zelvarin
