// SPDX-License-Identifier: GPL-3.0-or-later
// Section FEEDS of the settings: which stations read a current feed, or none.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/station_table.h"

namespace zelvarin {

// Section FEEDS of zelvarin.ini: a station's current podcast feed, read in
// place of its built-in pages, or "off" for a station that lists nothing.
inline constexpr std::string_view kFeedsSection = "FEEDS";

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

// The section as read, and one line for each problem in it, which the
// program tells the user as it tells HOSTS problems and otherwise ignores.
struct FeedSettings {
  std::array<StationFeed, kStationCount> stations;
  std::vector<std::string> problems;

  const StationFeed& of(StationIndex k) const { return stations.at(static_cast<std::size_t>(k)); }
  // True when any station has a feed (Kind::Feed).
  bool anyFeed() const;
};

// The FEEDS key of station k: its save-name prefix without the "-"
// ("pola", "3zzz", "cxri").
std::string feedKeyOf(StationIndex k);

// What the user is told of a feed that has moved for good to `address`.
std::string feedMovedText(std::string_view address);

// Section FEEDS of a settings text. A key is a station's FEEDS key, a value
// an http or https address or "off" (letter case never counts in either),
// read as every setting is (iniSetting: a NUL inside it is a problem); an
// empty value is no entry. Unknown keys, other values and a section
// named one letter away from FEEDS (such as [FEED]) are problems; a station
// with another value is not read this run, as if it were "off".
FeedSettings readFeedSettings(std::string_view iniText);

}  // namespace zelvarin
