#include "stations/station_listers.h"

namespace zelvarin {

const std::array<Lister, kStationCount>& stationListers() {
  static const std::array<Lister, kStationCount> listers{{
      {0, nullptr, nullptr},
      {1, nullptr, nullptr},
      {2, nullptr, nullptr},
      {3, nullptr, nullptr},
      {4, nullptr, nullptr},
      {5, nullptr, nullptr},
      {6, nullptr, nullptr},
      {7, nullptr, nullptr},
      {8, nullptr, nullptr},
      {9, nullptr, nullptr},
      {10, nullptr, nullptr},
      {11, nullptr, nullptr},
      {12, nullptr, nullptr},
  }};
  return listers;
}

}  // namespace zelvarin
