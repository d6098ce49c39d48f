// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen listers in station order, and listing one station alone.

#include "stations/listers.h"

#include "app/app_context.h"

namespace zelvarin {

// Keeps the table of built-in listers and runs listings over the copy that passListers adapts to
// the feed settings. Both commands make that copy anew on each call, so changed settings count
// from the next listing on. A row's place must equal its station number, because listOneStation
// picks by place.
const std::array<Lister, kStationCount>& stationListers() {
  static const std::array<Lister, kStationCount> listers{{
      {0, chinaRadioPages, listChinaRadio},
      {1, polaRadioPages, listPolaRadio},
      {2, radio3zzzPages, listRadio3zzz},
      {3, boaNovaPages, listBoaNova},
      {4, vatikanaPages, listVatikana},
      {5, havanoKuboPages, listHavanoKubo},
      {6, retradioPages, listRetradio},
      {7, radioVerdaPages, listRadioVerda},
      {8, varsoviaVentoPages, listVarsoviaVento},
      {9, radioEsperantoPages, listRadioEsperanto},
      {10, radioAktivaPages, listRadioAktiva},
      {11, vocxojElJapanioPages, listVocxojElJapanio},
      {12, radioCxerizoPages, listRadioCxerizo},
  }};
  return listers;
}

void runListingCommand(AppContext& app, MainView& view, const ListerEvents& events) {
  runListingCommandWith(app, view, passListers(app.state.feeds), events);
}

// k must be below kStationCount, as subspan does not check it; k = 5 hands over row 5 alone.
bool listOneStation(AppContext& app, StationIndex k, const ListerEvents& events) {
  const auto listers = passListers(app.state.feeds);
  return listAllStations(app, std::span(listers).subspan(static_cast<std::size_t>(k), 1), events);
}

}  // namespace zelvarin
