// SPDX-License-Identifier: GPL-3.0-or-later
// Recording an entry a listener had, saved or heard.
#pragma once

#include "app/app_context.h"

namespace zelvarin {

// Records entry `entry` of `station` as had when a feed's item gave it and
// the front end keeps a record; a failure to record is told.
void recordHadEntry(AppContext& app, StationIndex station, const Entry& entry);

}  // namespace zelvarin
