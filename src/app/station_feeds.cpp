// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/station_feeds.h"

#include <algorithm>

namespace zelvarin {

bool FeedSettings::anyFeed() const {
  return std::any_of(stations.begin(), stations.end(),
                     [](const StationFeed& feed) { return feed.kind == StationFeed::Kind::Feed; });
}

std::string feedMovedText(std::string_view address) {
  return "the feed has moved to " + std::string(address) + "; set it in FEEDS";
}

std::string feedKeyOf(StationIndex k) {
  std::string key(stationInfo(k).prefix);
  // Drops one trailing dash, so "3zzz-" gives "3zzz"; a prefix without one is kept whole. The
  // empty test must come first, since back() on an empty string is undefined.
  if (!key.empty() && key.back() == '-') key.pop_back();
  return key;
}

}  // namespace zelvarin
