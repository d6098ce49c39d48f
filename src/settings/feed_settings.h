// SPDX-License-Identifier: GPL-3.0-or-later
// Section FEEDS of the settings: which stations read a current feed, or none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/result.h"
#include "app/station_feeds.h"

namespace zelvarin {

inline constexpr std::string_view kFeedsSection = "FEEDS";

// Section FEEDS of a settings text. A key is a station's FEEDS key, a value
// an http or https address or "off" (letter case never counts in either),
// read as every setting is (iniSetting: a NUL inside it is a problem); an
// empty value is no entry. Unknown keys, other values and a section
// named one letter away from FEEDS (such as [FEED]) are problems; a station
// with another value is not read this run, as if it were "off".
FeedSettings readFeedSettings(std::string_view iniText);

// What a station is to read from now on.
struct FeedChange {
  StationIndex station;
  StationFeed feed;  // BuiltIn takes its FEEDS key away
};

// `iniText` with each change made in section FEEDS, in order, and every
// other byte as it was: a station's key is set where the reader takes it
// (iniAssign: a new key at the end of the first FEEDS section, a new
// section at the end), to its feed's address or "off"; a station back on
// its built-in pages loses every copy of its key. Fails for an address the
// settings could not hold as one line.
Result<std::string> withFeedChanges(std::string_view iniText, const std::vector<FeedChange>& changes);

}  // namespace zelvarin
