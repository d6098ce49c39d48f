// SPDX-License-Identifier: GPL-3.0-or-later
// The key codes the station lists' key handling speaks.
#pragma once

class QKeyEvent;

namespace zelvarin {

// The key code the station lists' key handling speaks: 13 Enter, 32 Space,
// 37 to 40 the arrows, 65 to 90 the letters, 48 to 57 the digits; 0 for a
// key it has no code for.
int keyCodeOf(const QKeyEvent& event);

// True when Shift is the only modifier held (the keypad flag aside).
bool shiftAlone(const QKeyEvent& event);

}  // namespace zelvarin
