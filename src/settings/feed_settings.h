// SPDX-License-Identifier: GPL-3.0-or-later
// Section FEEDS of the settings: which stations read a current feed, or none.
#pragma once

#include <string_view>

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

}  // namespace zelvarin
