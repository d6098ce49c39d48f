// SPDX-License-Identifier: GPL-3.0-or-later
// Who the window program is, for Qt and the desktop.

#include "ui/program_identity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include "app/version.h"

namespace zelvarin {

namespace {

// The built-in sizes, read as the PNG files they are: a reader left to find
// the format itself first loads every image plugin to ask each of them.
QIcon builtInIcon() {
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/icons"));
  while (sizes.hasNext()) {
    QImageReader reader(sizes.next(), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

void identifyProgram() {
  QGuiApplication::setApplicationName(QStringLiteral("ZelVarin"));
  QGuiApplication::setApplicationVersion(QLatin1String(kVersion));
  QGuiApplication::setDesktopFileName(QLatin1String(kAppId));
  // The installed icon where the theme has it; the built-in sizes otherwise,
  // as when the program runs from its build folder. The theme is looked up
  // once the event loop runs: reading its files need not hold up the first
  // window.
  QGuiApplication::setWindowIcon(builtInIcon());
  QTimer::singleShot(0, qApp, [] {
    const QIcon installed = QIcon::fromTheme(QLatin1String(kAppId));
    if (!installed.isNull() && !installed.availableSizes().isEmpty()) QGuiApplication::setWindowIcon(installed);
  });
}

}  // namespace zelvarin
