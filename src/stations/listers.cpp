// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen listers in station order, and listing one station alone.

#include "stations/listers.h"

#include "app/app_context.h"
#include "feeds/feed_lister.h"

namespace zelvarin {

const std::array<Lister, kStationCount>& stationListers() {
  static const std::array<Lister, kStationCount> listers{{
      {StationIndex::of(0), chinaRadioPages, listChinaRadio},
      {StationIndex::of(1), polaRadioPages, listPolaRadio},
      {StationIndex::of(2), radio3zzzPages, listRadio3zzz},
      {StationIndex::of(3), boaNovaPages, listBoaNova},
      {StationIndex::of(4), vatikanaPages, listVatikana},
      {StationIndex::of(5), havanoKuboPages, listHavanoKubo},
      {StationIndex::of(6), retradioPages, listRetradio},
      {StationIndex::of(7), radioVerdaPages, listRadioVerda},
      {StationIndex::of(8), varsoviaVentoPages, listVarsoviaVento},
      {StationIndex::of(9), radioEsperantoPages, listRadioEsperanto},
      {StationIndex::of(10), radioAktivaPages, listRadioAktiva},
      {StationIndex::of(11), vocxojElJapanioPages, listVocxojElJapanio},
      {StationIndex::of(12), radioCxerizoPages, listRadioCxerizo},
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

// k must be below kStationCount, as subspan does not check it; k = 5 hands over row 5 alone.
bool listOneStation(AppContext& app, StationIndex k, const ListerEvents& events) {
  const auto listers = passListers(app.state.feeds);
  return listAllStations(app, std::span(listers).subspan(static_cast<std::size_t>(k), 1), events);
}

}  // namespace zelvarin
