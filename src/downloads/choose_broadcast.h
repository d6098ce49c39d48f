// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a broadcast in a station list.
#pragma once

#include "app/app_context.h"
#include "app/main_view.h"

namespace zelvarin {

// Entry `entry` of `station`'s list chosen (double click, Enter): opens its remote
// address or its saved file, or downloads it (then the queued entries of
// the queue's stations), by its mark, the download mode and whether a download
// runs already.
void chooseBroadcast(AppContext& app, MainView& view, StationIndex station, int entry);

}  // namespace zelvarin
