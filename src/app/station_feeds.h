// SPDX-License-Identifier: GPL-3.0-or-later
// What each station reads: its built-in pages, a current feed, or nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/station_table.h"

namespace zelvarin {

// A station's current podcast feed, read in place of its built-in pages, or
// "off" for a station that lists nothing.
struct StationFeed {
  enum class Kind {
    BuiltIn,  // no FEEDS entry: the station reads its built-in pages
    Off,      // lists nothing, fetches nothing, tells nothing: "off", or a
              // value that is neither "off" nor an address (told at start)
    Feed,     // reads `address`
  };
  Kind kind = Kind::BuiltIn;
  std::string address;  // the feed's http(s) address when Kind::Feed
};

// Section FEEDS as read, and one line for each problem in it, which the
// program tells the user as it tells HOSTS problems and otherwise ignores.
struct FeedSettings {
  std::array<StationFeed, kStationCount> stations;
  std::vector<std::string> problems;

  const StationFeed& of(StationIndex station) const { return stations.at(station.slot()); }
  // True when any station has a feed (Kind::Feed).
  bool anyFeed() const;
};

// The FEEDS key of `station`: its save-name prefix without the "-"
// ("pola", "3zzz", "cxri").
std::string feedKeyOf(StationIndex station);

// What the user is told of a feed that has moved for good to `address`.
std::string feedMovedText(std::string_view address);

}  // namespace zelvarin
