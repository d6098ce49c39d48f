/*
 * Keeps one constant table, built on the first call and handed out by reference, in which a row's
 * position equals its station number and its two pointers are for the station's page-address and
 * listing functions.
 */
#include "stations/station_listers.h"

#include "stations/listers_7_12.h"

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
      {7, radioVerdaPages, listRadioVerda},
      {8, varsoviaVentoPages, listVarsoviaVento},
      {9, radioEsperantoPages, listRadioEsperanto},
      {10, radioAktivaPages, listRadioAktiva},
      {11, vocxojElJapanioPages, listVocxojElJapanio},
      {12, radioCxerizoPages, listRadioCxerizo},
  }};
  return listers;
}

}  // namespace zelvarin
