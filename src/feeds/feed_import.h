// SPDX-License-Identifier: GPL-3.0-or-later
// Which station each subscription of an OPML file is for, and what
// importing it changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/station_feeds.h"
#include "feeds/opml.h"

namespace zelvarin {

// The station a subscription's text names, after folding letter case,
// blanks and the two spellings of the Esperanto letters ("Voĉoj el
// Japanio", "Vocxoj el Japanio", "VOCXOJ EL JAPANIO" and "vej" are all
// station 11): its FEEDS key, its name in the station table or its button
// caption without the accelerator.
std::optional<StationIndex> stationNamedBy(std::string_view text);

struct ImportPlan {
  struct Set {
    StationIndex station;
    std::string address;
  };
  struct Kept {
    StationIndex station;
    std::string current;  // the feed the station keeps
    std::string offered;  // the one the file gives
  };
  std::vector<Set> set;             // changes to make
  std::vector<Set> unchanged;       // the station reads that feed already
  std::vector<Kept> kept;           // not replaced
  std::vector<OpmlFeed> others;     // none of the stations
  std::vector<OpmlFeed> noAddress;  // whose xmlUrl is no http(s) address
};

// What importing `feeds` over `current` does, in the file's order. A
// subscription is a station's when its address is that station's feed
// already, else when its text names the station (stationNamedBy). A station
// with another feed keeps it unless `replace`; one that is off or on its
// built-in pages takes the feed. A later subscription for the same station
// meets what an earlier one set.
ImportPlan planImport(const std::vector<OpmlFeed>& feeds, const FeedSettings& current, bool replace);

}  // namespace zelvarin
