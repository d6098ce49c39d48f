// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's files live: settings, own folder, instance lock, working folder.

#include "platform/locations.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QStandardPaths>

#include "platform/path_text.h"

namespace zelvarin {

QString settingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zelvarin.ini");
}

QString ownFolder(bool create) {
  QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  if (music.isEmpty()) music = QDir::homePath() + QStringLiteral("/Music");
  QString folder = QDir::cleanPath(music + QStringLiteral("/ZelVarin"));
  if (create) QDir().mkpath(folder);
  return folder;
}

QString instanceLockPath() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime + QStringLiteral("/zelvarin.lock");
  // The temporary folder is shared: each user's lock has a name of its own,
  // so that another user's lock there refuses nobody's start.
  return QDir::tempPath() + QStringLiteral("/zelvarin-%1.lock").arg(::getuid());
}

QString workingFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zelvarin");
}

QString historyFilePath() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative value is to be ignored, as the other XDG folders' are.
  if (!QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
  return QDir::cleanPath(state + QStringLiteral("/zelvarin/history"));
}

QString feedCacheFolder() { return workingFolder() + QStringLiteral("/feeds"); }

Result<> enterWorkingFolder() {
  const std::filesystem::path folder = stdPath(workingFolder());
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec) std::filesystem::current_path(folder, ec);
  if (ec) return Result<>::failure("cannot use the working folder " + folder.string() + ": " + ec.message());
  return Result<>::success();
}

}  // namespace zelvarin
