// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/app_context.h"
#include "app/main_view.h"

namespace zelvarin {

// Key codes the station lists act on.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyS = 83;

// Entry n of list1(k) chosen (double click, Enter): opens its remote
// address or its saved file, or downloads it (then the queued entries of
// the queue's stations), by its mark, the download mode and whether a download
// runs already.
void chooseBroadcast(AppContext& app, MainView& view, StationIndex k, int n);

// Key-down in list1(k) with entry `selected` (-1 none). Returns true when the
// key acted as "marku  # " (the window then gives the focus back to the
// focused list). The key keeps its usual effect in the list either way.
bool stationListKey(AppContext& app, MainView& view, StationIndex k, int selected, int keyCode, bool shiftAlone);

// "marku  # " on entry `selected` of list focusedStation (-1: none), on the
// stations that take "#": trims its blanks and queues it unless its last mark
// is "saved" or "queued" already.
void markForQueue(AppContext& app, int selected);

}  // namespace zelvarin
