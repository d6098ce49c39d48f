// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's files live: settings, own folder, instance lock.
#pragma once

#include <QString>

#include "app/result.h"

namespace zelvarin {

// zelvarin.ini in the user's configuration folder.
QString settingsFilePath();

// The program's own folder: the music folder + "/ZelVarin", without a
// trailing separator. Created when `create` is set.
QString ownFolder(bool create = true);

// The lock file that tells a second instance that one runs already: in the
// runtime folder, else a per-user name in the temporary folder.
QString instanceLockPath();

// The working folder of both programs, where "temp.mp3" goes: "zelvarin" in
// the user's cache folder ($XDG_CACHE_HOME, else ~/.cache), never the folder
// a desktop launcher happens to start a program in (the home folder).
QString workingFolder();

// The history of what was had: "zelvarin/history" in the user's state
// folder ($XDG_STATE_HOME when it is an absolute path, else
// ~/.local/state). The folder is made when something is first recorded.
QString historyFilePath();

// Where the last answer of each feed is kept: "feeds" in the working folder.
QString feedCacheFolder();

// Makes the working folder when it is missing and the process's current
// folder, as both programs do first. On failure the current folder stays
// and the result says what failed.
Result<> enterWorkingFolder();

}  // namespace zelvarin
