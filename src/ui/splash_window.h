// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window, shown while the program starts.
#pragma once

#include <QWidget>

class QLabel;

namespace zelvarin {

// The splash window: the program's name and its copyright line, centred on
// the screen. Start-up (ui/startup_sequence.h) shows it and hides it again.
class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SplashWindow(QWidget* parent = nullptr);

 private:
  QLabel* titleLabel_ = nullptr;
  QLabel* copyrightLabel_ = nullptr;
};

}  // namespace zelvarin
