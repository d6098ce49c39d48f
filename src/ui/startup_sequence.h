// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up routine, from the instance check to the main
// window on screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/app_context.h"

class QWidget;

namespace zelvarin {

class MainWindow;

struct StartedProgram {
  // The main window; null when the program must end now.
  std::unique_ptr<MainWindow> mainWindow;
  // What start-up found wrong in the settings, to be told once the main
  // window is up.
  std::vector<std::string> settingsProblems;
};

// A second instance says "plenumanta" and ends before any window is shown.
// Otherwise `splash` shows while the start-up state is loaded, the main
// window is made (its own load routine runs then) with the stored download
// mode's option selected, and the main window takes over from the splash.
// `anotherInstanceRuns` is what the instance lock found; `ownFolder` is the
// program's own folder.
StartedProgram runStartup(AppContext& app, QWidget& splash, const std::string& ownFolder, bool anotherInstanceRuns);

}  // namespace zelvarin
