#pragma once

#include <string>

#include "app/app_context.h"
#include "app/main_view.h"

namespace zelvarin {

enum class DownloadResult {
  Saved,       // the file is under the target name and the entry marked
  Failed,      // nothing saved; the user was told why
  NotWritten,  // nothing saved: the file could not be created (nothing said)
  Cancelled,   // abandoned (the window is closing): nothing saved, nothing said
};

// What follows a successful download.
enum class AfterSaving {
  Open,     // the desktop opens the saved file
  KeepOut,  // saved and marked only (a queued download)
};

// Downloads entry n of station k (1 to 12) from `url` to `targetPath` (a save
// path or "temp.mp3"), marks the entry "@" meanwhile and "*" once saved (no
// mark for "temp.mp3"), and opens the saved file on the desktop unless told
// otherwise. The file under the target name is replaced only by a whole
// download of more than 50 KB.
DownloadResult downloadAndOpen(AppContext& app, MainView& view, const std::string& url, const std::string& targetPath,
                               StationIndex k, int n, AfterSaving after = AfterSaving::Open);

// Entry n of list1(k) becomes `text`; nothing for k < 0.
void setListEntry(SharedState& state, StationIndex k, int n, std::string text);

}  // namespace zelvarin
