// SPDX-License-Identifier: GPL-3.0-or-later
// Making the listed folder the download folder.

#include "managing/download_folder_change.h"

#include <cmath>

#include "app/free_space.h"
#include "app/free_space_label.h"
#include "listing/saved_marks.h"

namespace zelvarin {

void adoptDownloadFolder(AppContext& app, MainView& view, const std::string& folder) {
  // The new folder goes into the state first, because refreshSavedMarks looks for the entries'
  // files in state.downloadFolder.
  app.state.downloadFolder = folder;
  const Result written = app.settings.writeSetting("hozon", folder);
  refreshSavedMarks(app.state, app.disk);
  view.showFreeSpace();
  // Told last: a failed write leaves the folder in use for this run, with the marks already
  // brought up to date.
  if (!written) app.prompter.message(written.error());
}

void changeDownloadFolder(AppContext& app, MainView& view, const std::string& listFolder,
                          std::string_view groupSeparator) {
  // A volume whose space cannot be read counts as 0 MB and is treated like a full one.
  const auto space = app.disk.space(listFolder);
  const double megabytes = space ? exactMegabytesFrom(space->bytesAvailable, space->blockSize) : 0;
  if (megabytes < kMinimumFreeMegabytes) {
    // Rounded for the message only; the test uses the exact value, so 49.6 is compared as 49.6
    // though it would be shown as 50.
    const auto shown = static_cast<std::int64_t>(std::llround(megabytes));
    app.prompter.message(app.disk.volumeRoot(listFolder) + app.texts.translate("managing", "Free space ") +
                         groupDigits(shown, groupSeparator) +
                         app.texts.translate("managing", "MB.\r\n ne povas sxansxi "));
    return;
  }
  if (listFolder == app.state.downloadFolder) {
    app.prompter.message(app.texts.translate("managing", "sama dosierujo "));
    return;
  }
  // The settings file keeps one value a line: a line break in the name
  // would write keys of its own into it.
  if (listFolder.find_first_of("\r\n") != std::string::npos) {
    app.prompter.message(
        app.texts.translate("managing", "ne povas sxangxi: la nomo de la dosierujo enhavas linisalton"));
    return;
  }
  // Asked after the refusals, so the question comes up only for a folder that passed them; a no
  // changes nothing.
  if (!app.prompter.ask(app.texts.translate("managing", "Cxu vi volas sxangxi dosierujon al ") + listFolder +
                        app.texts.translate("managing", " ?")))
    return;
  adoptDownloadFolder(app, view, listFolder);
}

}  // namespace zelvarin
