#pragma once

#include <array>
#include <string>

#include "app/dates.h"
#include "app/episode_list.h"
#include "app/hosts.h"
#include "app/station_table.h"

namespace zelvarin {

// The state the windows and the listers share for the whole run. One object,
// made at start-up and passed by reference.
struct SharedState {
  SharedState();

  // Per station: list entries, URL slots and the lister's count.
  std::array<EpisodeList, kStationCount> stations;
  std::array<std::string, kStationCount> stationPrefix;  // filled at start-up
  DayAbbreviations dayAbbrev;                            // filled at start-up

  int downloadMode = 0;  // 0 open remotely, 1 "temp.mp3", 2 save path
  std::string downloadFolder;
  int listingState = 0;    // 1 while the listing command runs
  int downloadState = 0;   // 0 idle, 1 preparing, 2 transferring
  int focusedStation = 0;  // the station list that last had the focus
  int sortOrder = 0;       // the file manager's sort order

  Hosts hosts;

  EpisodeList& station(StationIndex k) { return stations.at(static_cast<std::size_t>(k)); }
  const EpisodeList& station(StationIndex k) const { return stations.at(static_cast<std::size_t>(k)); }

  void fillDayAbbreviations() { dayAbbrev = standardDayAbbreviations(); }
  void fillStationPrefixes();
};

}  // namespace zelvarin
