// Where the program's files live: settings, own folder, instance lock.

#include "platform/locations.h"

#include <QDir>
#include <QStandardPaths>

namespace zelvarin {

QString settingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zelvarin.ini");
}

QString ownFolder(bool create) {
  QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  if (music.isEmpty()) music = QDir::homePath() + QStringLiteral("/Music");
  const QString folder = QDir::cleanPath(music + QStringLiteral("/ZelVarin"));
  if (create) QDir().mkpath(folder);
  return folder;
}

QString instanceLockPath() {
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty()) runtime = QDir::tempPath();
  return runtime + QStringLiteral("/zelvarin.lock");
}

}  // namespace zelvarin
