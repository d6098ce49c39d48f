// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelvarin {

// Tells Qt, and through it the desktop, who the window program is: its name,
// version, desktop entry id and icon. After the QApplication is made.
void identifyProgram();

}  // namespace zelvarin
