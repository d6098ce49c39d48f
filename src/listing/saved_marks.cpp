// Keeping the saved marks in line with the download folder's files.

#include "listing/saved_marks.h"

#include <string>
#include <vector>

#include "app/entry.h"
#include "app/paths.h"
#include "app/save_names.h"
#include "app/saved_file.h"
#include "app/shared_state.h"

namespace zelvarin {

namespace {

// Station 1's list stands for all of them: while it is empty, no listing
// has filled the lists yet.
constexpr StationIndex kListingWitness = 1;

const std::string& prefixOf(const SharedState& state, StationIndex k) {
  return state.stationPrefix[static_cast<std::size_t>(k)];
}

void setMark(EpisodeList& list, int n, bool add) {
  Entry entry = list.entry(n);
  // "@": the download under way writes the entry's marks when it ends.
  if (entry.endsIn(Mark::Downloading)) return;
  const std::vector<Mark> before = entry.marks;
  if (add)
    entry.markSaved();
  else
    entry.unmarkSaved();
  if (entry.marks != before) list.replace(n, std::move(entry));
}

}  // namespace

void markSaved(SharedState& state, std::string_view fileName, bool add) {
  if (fileName.empty() || state.station(kListingWitness).empty()) return;
  std::string_view name = fileName;
  if (const auto separator = name.rfind(kSeparator); separator != std::string_view::npos)
    name.remove_prefix(separator + 1);

  const auto dash = name.find('-');
  if (dash == std::string_view::npos) return;
  const std::string_view prefix = name.substr(0, dash + 1);
  for (StationIndex k = 0; k < kStationCount; ++k) {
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
  if (state.station(kListingWitness).empty()) return;
  for (StationIndex k = 0; k < kStationCount; ++k) {
    if (!stationInfo(k).marksFollowFiles) continue;
    EpisodeList& list = state.station(k);
    for (int n = 0; n < list.size(); ++n) {
      const std::string name = saveFileNameFor(state, k, list.entry(n));
      setMark(list, n, isSavedFile(name, state.downloadFolder, disk));
    }
  }
}

}  // namespace zelvarin
