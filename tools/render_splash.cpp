// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the splash window to splash-window.png in the given folder, as the
// offscreen platform paints it. The other windows' pictures come from the demo
// (scripts/demo.sh pictures), which shows them over real listings.

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "ui/font_stand_ins.h"
#include "ui/splash_window.h"

namespace {

using namespace zelvarin;

bool save(QWidget& window, const QDir& folder, const QString& name) {
  window.show();
  QApplication::processEvents();
  const QString path = folder.filePath(name);
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "render_splash: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  installFontStandIns();
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_splash OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    std::fprintf(stderr, "render_splash: no folder %s\n", argv[1]);
    return 1;
  }

  SplashWindow splash;
  const bool ok = save(splash, folder, QStringLiteral("splash-window.png"));
  return ok ? 0 : 1;
}
