// Who the window program is, for Qt and the desktop.

#include "ui/program_identity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

#include "app/version.h"

namespace zelvarin {

void identifyProgram() {
  QGuiApplication::setApplicationName(QStringLiteral("ZelVarin"));
  QGuiApplication::setApplicationVersion(QLatin1String(kVersion));
  QGuiApplication::setDesktopFileName(QLatin1String(kAppId));
  // The installed icon where the theme has it; the built-in sizes otherwise,
  // as when the program runs from its build folder.
  QIcon builtIn;
  QDirIterator sizes(QStringLiteral(":/icons"));
  while (sizes.hasNext()) builtIn.addFile(sizes.next());
  QGuiApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(kAppId), builtIn));
}

}  // namespace zelvarin
