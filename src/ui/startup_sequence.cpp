// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up routine.

#include "ui/startup_sequence.h"

#include <QWidget>

#include "settings/settings.h"
#include "settings/startup.h"
#include "text/own_text.h"
#include "ui/main/main_window.h"
#include "ui/shown_texts.h"

namespace zelvarin {

// Brings the program up in a fixed order. The loaded state moves into `app` before the main window
// is built on it, since the window and its selected option draw on that state. When another
// instance runs, it returns early with `app.state` untouched and a null window, which the caller
// must check.
StartedProgram runStartup(AppContext& app, QWidget& splash, const std::string& ownFolder, bool anotherInstanceRuns) {
  StartedProgram started;
  if (anotherInstanceRuns) {
    app.prompter.message(shown("startup", ownText("startup", "plenumanta")).toStdString());
    return started;
  }
  splash.show();
  StartupState startup = loadStartupState(app.settings, ownFolder);
  app.state = std::move(startup.state);
  started.settingsProblems = std::move(startup.settingsProblems);

  started.mainWindow = std::make_unique<MainWindow>(app);
  started.mainWindow->setOwnFolder(ownFolder);
  started.mainWindow->selectOption(app.state.downloadMode);
  started.mainWindow->show();
  splash.hide();
  return started;
}

}  // namespace zelvarin
