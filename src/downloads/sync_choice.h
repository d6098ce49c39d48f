// SPDX-License-Identifier: GPL-3.0-or-later
// Which of a station's entries a sync downloads: what a listener has not
// heard yet.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/shared_state.h"

namespace zelvarin {

// The entries of `station` newer than its newest saved entry, or only its
// newest entry when none is saved; at most `most` of them, the newest ones,
// in the order to download them (oldest first, so that a sync broken off
// leaves no gap before its newest saved entry). Newer means a later date
// where every entry carries one (a feed's items, the date stations; on one
// day, the earlier in the list), otherwise earlier in the list. Nothing for
// a station whose entries are only opened remotely.
std::vector<int> entriesToSync(const SharedState& state, StationIndex station, int most);

// What a sync does on a station read from a feed, by what was had.
struct FeedSyncChoice {
  std::vector<int> fresh;  // the new entries, newest first: neither recorded nor saved
  std::vector<int> fetch;  // the newest `most` of them, in the order to download them
  std::vector<int> heard;  // the entries a first sync records as heard
};

// The history's identities of the station's feed (`had`); `known` when any
// line is recorded for it. Once something is known, the new entries are
// those whose identity is not recorded and whose file is not saved: dates
// decide nothing, so an item dated far ahead holds back none. A first sync
// takes, where something is saved (before there was a history), the
// entries newer than its newest saved one, else the newest entry alone;
// every other entry is heard, so the next sync does not fetch the back
// catalogue.
FeedSyncChoice feedEntriesToSync(const SharedState& state, StationIndex station, int most, bool known,
                                 const std::set<std::string>& had);

}  // namespace zelvarin
