#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/app_context.h"

class QLabel;

namespace zelvarin {

class MainWindow;

// The splash window "splashWindow": shown during start-up only. Its load routine
// is the program's start-up routine.
class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  SplashWindow(AppContext& app, QString ownFolder, QWidget* parent = nullptr);
  ~SplashWindow() override;

  // The start-up routine. A second instance says "plenumanta" and ends
  // before any window is shown. Otherwise the splash window shows while the
  // start-up state is loaded, the main window is made (its own load routine
  // runs then) with the stored download mode's option selected, and the main
  // window takes over. `anotherInstanceRuns` is what the instance lock found.
  // False when the program must end now.
  bool runStartup(bool anotherInstanceRuns);

  // The main window, once start-up has made it.
  MainWindow* mainWindow() const { return main_.get(); }

  // What start-up found wrong in the settings, to be told once the main
  // window is up.
  const std::vector<std::string>& settingsProblems() const { return settingsProblems_; }

 private:
  AppContext& app_;
  QString ownFolder_;
  QLabel* titleLabel_ = nullptr;
  QLabel* copyrightLabel_ = nullptr;
  std::unique_ptr<MainWindow> main_;
  std::vector<std::string> settingsProblems_;
};

}  // namespace zelvarin
