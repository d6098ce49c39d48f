// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a station list: Enter chooses, S and Space queue and unqueue,
// Shift+Left/Right and "marku  # " queue the selected entry.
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

// Key-down in `station`'s list with entry `selected` (-1 none). Returns true when the
// key acted as "marku  # " (the window then gives the focus back to the
// focused list). The key keeps its usual effect in the list either way.
bool stationListKey(AppContext& app, MainView& view, StationIndex station, int selected, int keyCode, bool shiftAlone);

// "marku  # " on entry `selected` of list focusedStation (-1: none), on the
// stations that take "#": trims its blanks and queues it unless its last mark
// is "saved" or "queued" already.
void markForQueue(AppContext& app, int selected);

}  // namespace zelvarin
