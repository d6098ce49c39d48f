#include "listing/saved_marks.h"

#include <algorithm>
#include <string>

#include "app/entry_marks.h"
#include "app/paths.h"
#include "app/save_names.h"
#include "app/shared_state.h"
#include "app/text.h"

namespace zelvarin {

namespace {

// Station 1's list stands for all of them: while it is empty, no listing
// has filled the lists yet.
constexpr StationIndex kListingWitness = 1;
constexpr std::string_view kExtension = ".mp3";

const std::string& prefixOf(const SharedState& state, StationIndex k) {
  return state.stationPrefix[static_cast<std::size_t>(k)];
}

// The entry's name part as its file is named (made safe), so that a name
// taken from a file finds the entry that file was saved for.
std::string savedNamePart(const SharedState& state, StationIndex k, std::string_view entryText) {
  const std::string name = saveFileNameFor(state, k, entryText);
  const std::size_t prefixLength = prefixOf(state, k).size();
  return name.substr(prefixLength, name.size() - prefixLength - kExtension.size());
}

void setMark(EpisodeList& list, int n, bool add) {
  const std::string& text = list.text(n);
  // "@": the download under way writes the entry's mark when it ends.
  if (markOf(text) == EntryMark::Downloading) return;
  // A saved broadcast needs no queueing, and one entry holds one "*".
  std::string marked = add ? markedSaved(text) : unmarkedSaved(text);
  if (marked != text) list.setText(n, std::move(marked));
}

}  // namespace

void markSaved(SharedState& state, std::string_view fileName, bool add) {
  if (fileName.empty()) return;
  std::string_view name = fileName;
  if (name.find(kSeparator) != std::string_view::npos) {
    name.remove_suffix(std::min(name.size(), kExtension.size()));
    const auto separator = name.rfind(kSeparator);
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
  }
  if (state.station(kListingWitness).empty()) return;

  const auto dash = name.find('-');
  if (dash == std::string_view::npos) return;
  const std::string_view prefix = name.substr(0, dash + 1);
  std::string_view part = name.substr(dash + 1);
  if (const auto dot = part.find('.'); dot != std::string_view::npos) part = part.substr(0, dot);

  for (StationIndex k = 0; k < kStationCount; ++k) {
    if (!stationInfo(k).marksFollowFiles || prefixOf(state, k) != prefix) continue;
    EpisodeList& list = state.station(k);
    for (int n = 0; n < list.size(); ++n) {
      if (savedNamePart(state, k, list.text(n)).find(part) == std::string::npos) continue;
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
      const std::string name = saveFileNameFor(state, k, list.text(n));
      setMark(list, n, fileFound(name, state.downloadFolder, disk) != 0);
    }
  }
}

}  // namespace zelvarin
