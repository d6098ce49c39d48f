// Where the program's files live: settings, own folder, instance lock.
#pragma once

#include <QString>

namespace zelvarin {

// zelvarin.ini in the user's configuration folder.
QString settingsFilePath();

// The program's own folder: the music folder + "/ZelVarin", without a
// trailing separator. Created when `create` is set.
QString ownFolder(bool create = true);

// The lock file that tells a second instance that one runs already: in the
// runtime folder, else a per-user name in the temporary folder.
QString instanceLockPath();

}  // namespace zelvarin
