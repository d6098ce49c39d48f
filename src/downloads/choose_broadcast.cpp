#include "downloads/choose_broadcast.h"

#include <string>

#include "app/entry_marks.h"
#include "app/save_names.h"
#include "app/text.h"
#include "downloads/download_and_open.h"
#include "downloads/open_on_desktop.h"

namespace zelvarin {

namespace {
// "ダウンロード中" (Japanese: "downloading"), told when a download runs already.
constexpr const char* kBusy = "\xE3\x83\x80\xE3\x82\xA6\xE3\x83\xB3\xE3\x83\xAD\xE3\x83\xBC\xE3\x83\x89\xE4\xB8\xAD";

bool validEntry(const SharedState& state, StationIndex k, int n) {
  return k >= 0 && k < kStationCount && n >= 0 && n < state.station(k).size();
}

// The entries marked "#" in the queue's stations, one after another, each saved
// under its own name and not opened. The list is read afresh at every step:
// entries marked during a download are taken too.
void runQueue(AppContext& app, MainView& view) {
  for (StationIndex i = 0; i < kStationCount; ++i) {
    if (!stationInfo(i).inDownloadQueue) continue;
    for (int j = 0; j < app.state.station(i).size(); ++j) {
      const std::string text = app.state.station(i).text(j);
      if (markOf(text) != EntryMark::Queued) continue;
      view.selectEntry(i, j);
      const SaveTarget target = saveNameFor(app.state, i, j, text);
      if (downloadAndOpen(app, view, target.url, target.path, i, j, AfterSaving::KeepOut) == DownloadResult::Cancelled)
        return;
    }
  }
}

void downloadThenQueue(AppContext& app, MainView& view, const std::string& url, const std::string& path, StationIndex k,
                       int n, AfterSaving after = AfterSaving::Open) {
  if (downloadAndOpen(app, view, url, path, k, n, after) == DownloadResult::Cancelled) return;
  runQueue(app, view);
}
}  // namespace

void chooseBroadcast(AppContext& app, MainView& view, StationIndex k, int n) {
  SharedState& state = app.state;
  if (!validEntry(state, k, n)) return;
  const std::string text = state.station(k).text(n);
  const SaveTarget target = saveNameFor(state, k, n, text);
  const bool idle = state.downloadState == DownloadState::Idle;

  if (stationInfo(k).opensRemotely) return openAddress(app, view, target.url);
  switch (markOf(text)) {
    case EntryMark::Saved:
      return openSavedFile(app, view, target.path);
    case EntryMark::Downloading:
      return app.prompter.message(kBusy);
    case EntryMark::Queued:
      if (idle) return downloadThenQueue(app, view, target.url, target.path, k, n, AfterSaving::KeepOut);
      return app.prompter.message(kBusy);
    case EntryMark::None:
      break;
  }
  switch (state.downloadMode) {
    case DownloadMode::OpenRemotely:
      return openAddress(app, view, target.url);
    case DownloadMode::TempFile:
      if (idle) return downloadThenQueue(app, view, target.url, std::string(kTempFileName), k, n);
      return openSavedFile(app, view, target.path);
    case DownloadMode::SavePath:
      if (idle) return downloadThenQueue(app, view, target.url, target.path, k, n);
      return app.prompter.message(kBusy);
  }
}

bool stationListKey(AppContext& app, MainView& view, StationIndex k, int selected, int keyCode, bool shiftAlone) {
  SharedState& state = app.state;
  if (!validEntry(state, k, selected)) return false;
  const std::string text = state.station(k).text(selected);
  switch (keyCode) {
    case kKeyEnter:
      chooseBroadcast(app, view, k, selected);
      return false;
    case kKeySpace:
      if (stationInfo(k).takesQueueMark && markOf(text) == EntryMark::Queued)
        setListEntry(state, k, selected, std::string(withoutMark(text, EntryMark::Queued)));
      return false;
    case kKeyS:
      if (stationInfo(k).takesQueueMark) setListEntry(state, k, selected, withMark(text, EntryMark::Queued));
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
  const std::string text = trimBlanks(state.station(k).text(selected));
  const EntryMark mark = markOf(text);
  if (mark == EntryMark::Saved || mark == EntryMark::Queued) return;
  setListEntry(state, k, selected, withMark(text, EntryMark::Queued));
}

}  // namespace zelvarin
