// SPDX-License-Identifier: GPL-3.0-or-later
// Which of a station's entries a sync downloads: what a listener has not
// heard yet.
#pragma once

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

}  // namespace zelvarin
