// SPDX-License-Identifier: GPL-3.0-or-later
// Making the listed folder the download folder.

#include "file_manager/download_folder_change.h"

#include <cmath>

#include "saved_files/free_space.h"
#include "saved_files/free_space_label.h"
#include "saved_files/saved_marks.h"
#include "settings/settings.h"

namespace zelvarin {

void adoptDownloadFolder(AppContext& app, MainView& view, const std::string& folder) {
  app.state.downloadFolder = folder;
  const Result<> written = app.settings.writeSetting("hozon", folder);
  refreshSavedMarks(app.state, app.disk);
  view.freeSpaceChanged();
  if (!written) app.prompter.message(written.error());
}

void changeDownloadFolder(AppContext& app, MainView& view, const std::string& listFolder,
                          std::string_view groupSeparator) {
  const auto space = app.disk.space(listFolder);
  const double megabytes = space ? exactMegabytesFrom(space->bytesAvailable, space->blockSize) : 0;
  if (megabytes < kMinimumFreeMegabytes) {
    const auto shown = static_cast<std::int64_t>(std::llround(megabytes));
    app.prompter.message(app.disk.volumeRoot(listFolder) + app.texts.translate("file_manager", "Free space ") +
                         groupDigits(shown, groupSeparator) +
                         app.texts.translate("file_manager", "MB.\r\n ne povas sxansxi "));
    return;
  }
  if (listFolder == app.state.downloadFolder) {
    app.prompter.message(app.texts.translate("file_manager", "sama dosierujo "));
    return;
  }
  // The settings file keeps one value a line: a line break in the name
  // would write keys of its own into it.
  if (listFolder.find_first_of("\r\n") != std::string::npos) {
    app.prompter.message(
        app.texts.translate("file_manager", "ne povas sxangxi: la nomo de la dosierujo enhavas linisalton"));
    return;
  }
  if (!app.prompter.ask(app.texts.translate("file_manager", "Cxu vi volas sxangxi dosierujon al ") + listFolder +
                        app.texts.translate("file_manager", " ?")))
    return;
  adoptDownloadFolder(app, view, listFolder);
}

}  // namespace zelvarin
