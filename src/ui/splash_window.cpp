// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window, shown while the program starts.

#include "ui/splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "ui/main/twips.h"

namespace zelvarin {

namespace {
// MS P Gothic, by the name the window was drawn with (UTF-8).
constexpr const char* kGothic = "ＭＳ Ｐゴシック";
}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("splashWindow"));
  setWindowTitle(QStringLiteral("ZelVarin"));
  setFont(fontOf(kGothic, 9.75));
  setFixedSize(px(5370), px(1890));

  titleLabel_ = new QLabel(QStringLiteral("ZELVARIN "), this);
  titleLabel_->setObjectName(QStringLiteral("titleLabel"));
  titleLabel_->setFont(fontOf(kGothic, 9));
  titleLabel_->setGeometry(px(1680), px(600), px(3135), px(375));

  copyrightLabel_ = new QLabel(QStringLiteral("© 2026 ZelVarin"), this);
  copyrightLabel_->setObjectName(QStringLiteral("copyrightLabel"));
  copyrightLabel_->setFont(fontOf("Arial", 9.75));
  copyrightLabel_->setGeometry(px(960), px(1320), px(3015), px(255));

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

}  // namespace zelvarin
