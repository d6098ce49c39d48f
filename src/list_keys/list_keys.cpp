// SPDX-License-Identifier: GPL-3.0-or-later
// What the keys and "marku  # " do to a station list's entries.

#include "list_keys/list_keys.h"

#include <utility>

#include "app/entry.h"
#include "downloads/choose_broadcast.h"

namespace zelvarin {

bool stationListKey(AppContext& app, MainView& view, StationIndex k, int selected, int keyCode, bool shiftAlone) {
  SharedState& state = app.state;
  if (!state.hasEntry(k, selected)) return false;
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
  if (!state.hasEntry(k, selected) || !stationInfo(k).takesQueueMark) return;
  EpisodeList& list = state.station(k);
  Entry entry = list.entry(selected);
  entry.trimBlanks();
  if (entry.endsIn(Mark::Saved) || entry.endsIn(Mark::Queued)) return;
  entry.queue();
  list.replace(selected, std::move(entry));
}

}  // namespace zelvarin
