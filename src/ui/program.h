// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace zelvarin {

// The desktop program's whole run: services, shared state, the splash
// window's start-up, then the event loop until the main window ends it.
int runProgram(QApplication& application);

}  // namespace zelvarin
