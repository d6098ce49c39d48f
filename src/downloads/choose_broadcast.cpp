// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a broadcast in a station list, its keys, and the download queue.

#include "downloads/choose_broadcast.h"

#include <optional>
#include <string>

#include "app/entry.h"
#include "app/own_text.h"
#include "app/save_names.h"
#include "downloads/download.h"
#include "downloads/open_on_desktop.h"

namespace zelvarin {

namespace {
// "ダウンロード中" (Japanese: "downloading"), told when a download runs already.
constexpr const char* kBusy =
    ownText("downloads", "\xE3\x83\x80\xE3\x82\xA6\xE3\x83\xB3\xE3\x83\xAD\xE3\x83\xBC\xE3\x83\x89\xE4\xB8\xAD");

bool validEntry(const SharedState& state, StationIndex k, int n) {
  return k >= 0 && k < kStationCount && n >= 0 && n < state.station(k).size();
}

// What follows a chosen broadcast's download once it is saved.
enum class AfterSaving {
  Open,     // the desktop opens the saved file
  KeepOut,  // saved and marked only (a queued entry)
};

// The entries marked "#" in the queue's stations, one after another, each saved
// under its own name and not opened. The list is read afresh at every step:
// entries marked during a download are taken too.
void runQueue(AppContext& app, MainView& view) {
  for (StationIndex i = 0; i < kStationCount; ++i) {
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
}  // namespace

void chooseBroadcast(AppContext& app, MainView& view, StationIndex k, int n) {
  SharedState& state = app.state;
  if (!validEntry(state, k, n)) return;
  const bool idle = state.downloadState == DownloadState::Idle;

  if (stationInfo(k).opensRemotely) return openAddress(app, view, entryAddress(state, k, n));
  if (const std::optional<Mark> mark = state.station(k).entry(n).lastMark()) {
    switch (*mark) {
      case Mark::Saved:
        return openSavedFile(app, view, saveNameFor(state, k, n));
      case Mark::Downloading:
        return app.prompter.message(app.texts.translate("downloads", kBusy));
      case Mark::Queued:
        if (idle) return downloadThenQueue(app, view, Download::toSaveName(state, k, n), AfterSaving::KeepOut);
        return app.prompter.message(app.texts.translate("downloads", kBusy));
    }
  }
  switch (state.downloadMode) {
    case DownloadMode::OpenRemotely:
      return openAddress(app, view, entryAddress(state, k, n));
    case DownloadMode::TempFile:
      if (idle) return downloadThenQueue(app, view, Download::toTempFile(state, k, n), AfterSaving::Open);
      return openSavedFile(app, view, saveNameFor(state, k, n));
    case DownloadMode::SavePath:
      if (idle) return downloadThenQueue(app, view, Download::toSaveName(state, k, n), AfterSaving::Open);
      return app.prompter.message(app.texts.translate("downloads", kBusy));
  }
}

bool stationListKey(AppContext& app, MainView& view, StationIndex k, int selected, int keyCode, bool shiftAlone) {
  SharedState& state = app.state;
  if (!validEntry(state, k, selected)) return false;
  EpisodeList& list = state.station(k);
  Entry entry = list.entry(selected);
  switch (keyCode) {
    case kKeyEnter:
      chooseBroadcast(app, view, k, selected);
      return false;
    case kKeySpace:
      if (stationInfo(k).takesQueueMark && entry.endsIn(Mark::Queued)) {
        entry.unqueue();
        list.replace(selected, std::move(entry));
      }
      return false;
    case kKeyS:
      if (stationInfo(k).takesQueueMark) {
        entry.queue();
        list.replace(selected, std::move(entry));
      }
      return false;
    case kKeyLeft:
    case kKeyRight:
      if (!shiftAlone) return false;
      markForQueue(app, selected);
      return true;
    default:
      return false;
  }
}

void markForQueue(AppContext& app, int selected) {
  SharedState& state = app.state;
  const StationIndex k = state.focusedStation;
  if (!validEntry(state, k, selected) || !stationInfo(k).takesQueueMark) return;
  EpisodeList& list = state.station(k);
  Entry entry = list.entry(selected);
  entry.trimBlanks();
  if (entry.endsIn(Mark::Saved) || entry.endsIn(Mark::Queued)) return;
  entry.queue();
  list.replace(selected, std::move(entry));
}

}  // namespace zelvarin
