#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "app/app_context.h"

class QLabel;

namespace zelvarin {

class MainWindow;

// The splash window "zelvarin": shown during start-up only. Its load routine
// is the program's start-up routine.
class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  SplashWindow(AppContext& app, QString ownFolder, QWidget* parent = nullptr);
  ~SplashWindow() override;

  // Start-up, steps 1 to 8. `anotherInstanceRuns` is what step 1 found.
  // False when the program must end now.
  bool Form_Load(bool anotherInstanceRuns);

  // The main window, once step 4 has made it.
  MainWindow* mainWindow() const { return main_.get(); }

 private:
  AppContext& app_;
  QString ownFolder_;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  std::unique_ptr<MainWindow> main_;
};

}  // namespace zelvarin
