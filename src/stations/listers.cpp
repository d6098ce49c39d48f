// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen listers in station order, and listing one station alone.

#include "stations/listers.h"

#include "app/app_context.h"
#include "feeds/feed_lister.h"

namespace zelvarin {

const std::array<Lister, kStationCount>& stationListers() {
  static const std::array<Lister, kStationCount> listers{{
      {StationIndex{0}, chinaRadioPages, listChinaRadio},
      {StationIndex{1}, polaRadioPages, listPolaRadio},
      {StationIndex{2}, radio3zzzPages, listRadio3zzz},
      {StationIndex{3}, boaNovaPages, listBoaNova},
      {StationIndex{4}, vatikanaPages, listVatikana},
      {StationIndex{5}, havanoKuboPages, listHavanoKubo},
      {StationIndex{6}, retradioPages, listRetradio},
      {StationIndex{7}, radioVerdaPages, listRadioVerda},
      {StationIndex{8}, varsoviaVentoPages, listVarsoviaVento},
      {StationIndex{9}, radioEsperantoPages, listRadioEsperanto},
      {StationIndex{10}, radioAktivaPages, listRadioAktiva},
      {StationIndex{11}, vocxojElJapanioPages, listVocxojElJapanio},
      {StationIndex{12}, radioCxerizoPages, listRadioCxerizo},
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
