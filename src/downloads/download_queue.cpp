// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloads/download_queue.h"

#include <utility>

#include "app/entry.h"

namespace zelvarin {

void runQueue(AppContext& app, MainView& view) {
  for (const StationIndex i : allStations()) {
    if (!stationInfo(i).inDownloadQueue) continue;
    for (int j = 0; j < app.state.station(i).size(); ++j) {
      if (!app.state.station(i).entry(j).endsIn(Mark::Queued)) continue;
      view.selectEntry(i, j);
      if (Download::toSaveName(app.state, i, j).run(app, view) == DownloadResult::Cancelled) return;
    }
  }
}

void downloadThenQueue(AppContext& app, MainView& view, Download download, AfterSaving after) {
  const DownloadResult result =
      after == AfterSaving::Open ? downloadAndOpen(app, view, std::move(download)) : download.run(app, view);
  if (result != DownloadResult::Cancelled) runQueue(app, view);
}

}  // namespace zelvarin
