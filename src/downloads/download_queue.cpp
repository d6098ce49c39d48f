// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloads/download_queue.h"

#include <string>
#include <utility>

#include "app/entry.h"

namespace zelvarin {

namespace {
// The window's words for a download another program (zelvarin-cli) holds.
void tellHeldElsewhere(AppContext& app, DownloadResult result, const std::string& target) {
  // Failed needs no word here: the download's own end has already shown its message.
  if (result == DownloadResult::HeldElsewhere)
    app.prompter.message(app.texts.translate("downloads", "La elsendo jam elsxutigxas: ") + target);
}
}  // namespace

void runQueue(AppContext& app, MainView& view) {
  for (const StationIndex i : allStations()) {
    if (!stationInfo(i).inDownloadQueue) continue;
    for (int j = 0; j < app.state.station(i).size(); ++j) {
      // run() takes the queue mark off and puts the entry back without it however the download
      // ends, so a failed entry is not tried again unless marked anew.
      if (!app.state.station(i).entry(j).endsIn(Mark::Queued)) continue;
      view.selectEntry(i, j);
      Download download = Download::toSaveName(app.state, i, j);
      const DownloadResult result = download.run(app, view);
      // The entries not yet reached keep their queue mark.
      if (result == DownloadResult::Cancelled) return;
      tellHeldElsewhere(app, result, download.target());
    }
  }
}

void downloadThenQueue(AppContext& app, MainView& view, Download download, AfterSaving after) {
  // Copied first: the download may be moved from below, and the message still needs its target.
  const std::string target = download.target();
  const DownloadResult result =
      after == AfterSaving::Open ? downloadAndOpen(app, view, std::move(download)) : download.run(app, view);
  tellHeldElsewhere(app, result, target);
  if (result != DownloadResult::Cancelled) runQueue(app, view);
}

}  // namespace zelvarin
