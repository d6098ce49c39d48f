// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a broadcast in a station list: open it, play it or download it.

#include "downloads/choose_broadcast.h"

#include <optional>
#include <string>

#include "app/entry.h"
#include "app/save_names.h"
#include "downloads/download.h"
#include "downloads/download_queue.h"
#include "downloads/had_entry.h"
#include "downloads/open_on_desktop.h"
#include "text/own_text.h"

namespace zelvarin {

namespace {
// "ダウンロード中" (Japanese: "downloading"), told when a download runs already.
constexpr const char* kBusy =
    ownText("downloads", "\xE3\x83\x80\xE3\x82\xA6\xE3\x83\xB3\xE3\x83\xAD\xE3\x83\xBC\xE3\x83\x89\xE4\xB8\xAD");

}  // namespace

// Settles the choice by the first rule that applies: the station's opensRemotely flag, then the
// entry's last mark, then downloadMode. Each of these paths returns after one action, so a new
// case must return too or it falls into the next rule.
void chooseBroadcast(AppContext& app, MainView& view, StationIndex k, int n) {
  SharedState& state = app.state;
  // An entry that is not in the list ends here without a message; the entry(n) lookups below rely
  // on this check.
  if (!state.hasEntry(k, n)) return;
  const bool idle = state.downloadState == DownloadState::Idle;

  if (stationInfo(k).opensRemotely) return openAddress(app, view, entryAddress(state, k, n));
  // A mark outranks the mode: an entry marked Saved is opened from its save name even when
  // downloadMode is OpenRemotely.
  if (const std::optional<Mark> mark = state.station(k).entry(n).lastMark()) {
    switch (*mark) {
      case Mark::Saved:
        return openSavedFile(app, view, saveNameFor(state, k, n));
      case Mark::Downloading:
        return app.prompter.message(app.texts.translate("downloads", kBusy));
      case Mark::Queued:
        // A queued entry chosen while nothing runs is downloaded at once, to its save name
        // whatever downloadMode says, and with KeepOut where the unmarked entries below pass Open.
        if (idle) return downloadThenQueue(app, view, Download::toSaveName(state, k, n), AfterSaving::KeepOut);
        return app.prompter.message(app.texts.translate("downloads", kBusy));
    }
  }
  switch (state.downloadMode) {
    case DownloadMode::OpenRemotely:
      // Heard from its address: had, as a saved one is.
      recordHadEntry(app, k, state.station(k).entry(n));
      return openAddress(app, view, entryAddress(state, k, n));
    case DownloadMode::TempFile:
      if (idle) return downloadThenQueue(app, view, Download::toTempFile(state, k, n), AfterSaving::Open);
      return openSavedFile(app, view, saveNameFor(state, k, n));
    case DownloadMode::SavePath:
      if (idle) return downloadThenQueue(app, view, Download::toSaveName(state, k, n), AfterSaving::Open);
      // While another download runs the choice is only answered with the message; nothing is
      // queued here, so the user has to choose the entry again.
      return app.prompter.message(app.texts.translate("downloads", kBusy));
  }
}

}  // namespace zelvarin
