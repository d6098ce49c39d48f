// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelvarin {

// The windows name the fonts they were drawn with (Arial, Courier, Century,
// MS P Gothic). Linux desktops have metric-compatible stand-ins under other
// names; this tells Qt which, before any window is built.
void installFontStandIns();

}  // namespace zelvarin
