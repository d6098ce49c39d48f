// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen listers in station order, and listing one station alone.

#include "stations/listers.h"

#include "app/app_context.h"
#include "feeds/feed_lister.h"

namespace zelvarin {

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

std::array<Lister, kStationCount> passListers(const FeedSettings& feeds) {
  std::array<Lister, kStationCount> listers = stationListers();
  for (Lister& lister : listers) {
    const StationFeed& feed = feeds.of(lister.station);
    switch (feed.kind) {
      case StationFeed::Kind::Off:
        lister = Lister{lister.station, {}, nullptr};
        break;
      case StationFeed::Kind::Feed:
        lister =
            Lister{lister.station, [address = feed.address](const Hosts&) { return std::vector{address}; }, listFeed};
        break;
      case StationFeed::Kind::BuiltIn:
        break;
    }
  }
  return listers;
}

void runListingCommand(AppContext& app, MainView& view, const ListerEvents& events) {
  runListingCommandWith(app, view, passListers(app.state.feeds), events);
}

bool listOneStation(AppContext& app, StationIndex k, const ListerEvents& events) {
  const auto listers = passListers(app.state.feeds);
  return listAllStations(app, std::span(listers).subspan(static_cast<std::size_t>(k), 1), events);
}

}  // namespace zelvarin
