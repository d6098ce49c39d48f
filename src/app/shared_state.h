// SPDX-License-Identifier: GPL-3.0-or-later
// The state the whole program shares: download mode and folder, the station
// lists, what runs.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/episode_list.h"
#include "app/hosts.h"
#include "app/station_feeds.h"
#include "app/station_table.h"
#include "text/dates.h"

namespace zelvarin {

// How a chosen broadcast is played. The value is also the index of its
// download-mode option in the main window and the number the setting "mp3" stores.
enum class DownloadMode {
  OpenRemotely = 0,  // "ne elsxutas(&0)": the desktop opens the remote address
  TempFile = 1,      // "temp.mp3(&1)": downloaded to "temp.mp3", then opened
  SavePath = 2,      // "(propra nomo).MP3 (&2)": downloaded under its save name, then opened
};

// The file the temp-file mode downloads to: a bare name, in the working folder.
inline constexpr std::string_view kTempFileName = "temp.mp3";

enum class ListingState {
  Idle,
  Listing,  // the listing command runs (closing the window warns then)
};

enum class DownloadState {
  Idle,
  Preparing,     // from the start of a download until its transfer is set up
  Transferring,  // the data is being transferred and written
};

// The state the windows and the listers share for the whole run. One object,
// made at start-up and passed by reference.
struct SharedState {
  SharedState();

  // Per station: list entries, URL slots and the lister's count.
  std::array<EpisodeList, kStationCount> stations;
  std::array<std::string, kStationCount> stationPrefix;  // the station table's file-name prefixes
  DayAbbreviations dayAbbrev;                            // "Di" (Sunday) .. "Sa"

  DownloadMode downloadMode = DownloadMode::OpenRemotely;
  // The windows' own texts in the letters ĉ ĝ ĥ ĵ ŝ ŭ ("literoj=unikodo")
  // instead of the x-system.
  bool realLetters = false;
  std::string downloadFolder;
  ListingState listingState = ListingState::Idle;
  DownloadState downloadState = DownloadState::Idle;
  StationIndex focusedStation{};  // the station list that last had the focus
  int sortOrder = 0;              // the file manager's sort order

  Hosts hosts;
  FeedSettings feeds;  // section FEEDS: the stations that read a current feed, or nothing

  EpisodeList& station(StationIndex station) { return stations.at(station.slot()); }
  const EpisodeList& station(StationIndex station) const { return stations.at(station.slot()); }
  // True when `station` is one of the table's and has that entry.
  bool hasEntry(StationIndex station, int entry) const {
    return station.valid() && entry >= 0 && entry < this->station(station).size();
  }
};

}  // namespace zelvarin
