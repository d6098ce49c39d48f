// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the saved marks in line with the download folder's files.

#include "saved_files/saved_marks.h"

#include <algorithm>
#include <string>

#include "app/entry.h"
#include "app/save_names.h"
#include "app/shared_state.h"
#include "saved_files/saved_file.h"
#include "text/paths.h"

namespace zelvarin {

namespace {

const std::string& prefixOf(const SharedState& state, StationIndex k) {
  return state.stationPrefix[static_cast<std::size_t>(k)];
}

bool carries(const Entry& entry, Mark mark) {
  return std::find(entry.marks.begin(), entry.marks.end(), mark) != entry.marks.end();
}

void setMark(EpisodeList& list, int n, bool add) {
  Entry entry = list.entry(n);
  // "@", even with a "#" set after it: the download under way writes the
  // entry's marks when it ends.
  if (carries(entry, Mark::Downloading)) return;
  if (add == carries(entry, Mark::Saved)) return;
  // A file that is there adds its "saved" after the marks the entry has, so
  // that its queue marks stay; one that is not there takes every "saved" off.
  if (add)
    entry.marks.push_back(Mark::Saved);
  else
    entry.unmarkSaved();
  list.replace(n, std::move(entry));
}

}  // namespace

void markSaved(SharedState& state, std::string_view fileName, bool add) {
  if (fileName.empty()) return;
  std::string_view name = fileName;
  if (const auto separator = name.rfind(kSeparator); separator != std::string_view::npos)
    name.remove_prefix(separator + 1);

  const auto dash = name.find('-');
  if (dash == std::string_view::npos) return;
  const std::string_view prefix = name.substr(0, dash + 1);
  for (const StationIndex k : allStations()) {
    if (!stationInfo(k).marksFollowFiles || prefixOf(state, k) != prefix) continue;
    EpisodeList& list = state.station(k);
    // Only the entry saved under exactly this name: a name that merely holds
    // the file's date or name part belongs to another broadcast.
    for (int n = 0; n < list.size(); ++n) {
      if (saveFileNameFor(state, k, list.entry(n)) != name) continue;
      setMark(list, n, add);
      break;
    }
  }
}

void refreshSavedMarks(SharedState& state, Disk& disk) {
  for (const StationIndex k : allStations()) {
    if (!stationInfo(k).marksFollowFiles) continue;
    EpisodeList& list = state.station(k);
    for (int n = 0; n < list.size(); ++n) {
      const std::string name = saveFileNameFor(state, k, list.entry(n));
      setMark(list, n, isSavedFile(name, state.downloadFolder, disk));
    }
  }
}

}  // namespace zelvarin
