// SPDX-License-Identifier: GPL-3.0-or-later
// The download queue: the entries marked "#" in the queue's stations.
#pragma once

#include "app/app_context.h"
#include "app/main_view.h"
#include "downloads/download.h"

namespace zelvarin {

// What follows a chosen broadcast's download once it is saved.
enum class AfterSaving {
  Open,     // the desktop opens the saved file
  KeepOut,  // saved and marked only (a queued entry)
};

// The entries marked "#" in the queue's stations, one after another, each saved
// under its own name and not opened. The list is read afresh at every step:
// entries marked during a download are taken too. Stops at a cancelled one.
void runQueue(AppContext& app, MainView& view);

// Runs `download` (opening its file when `after` says so), then the queue
// unless the download was cancelled.
void downloadThenQueue(AppContext& app, MainView& view, Download download, AfterSaving after);

}  // namespace zelvarin
