#include "app/save_names.h"

#include "app/paths.h"
#include "app/text.h"

namespace zelvarin {

std::string namePartFor(StationIndex k, std::string_view entryText) {
  switch (k) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
      return std::string(leftChars(entryText, 10));
    case 3:
    case 6:
    case 9:
    case 10:
    case 11:
    case 12: {
      const char last = lastChar(entryText);
      if (last == '*' || last == '#') entryText.remove_suffix(1);
      return std::string(entryText);
    }
    default:
      return {};
  }
}

std::string saveFileNameFor(const SharedState& state, StationIndex k, std::string_view entryText) {
  if (k < 0 || k >= kStationCount) return {};
  return saveFileName(state.stationPrefix[static_cast<std::size_t>(k)], namePartFor(k, entryText));
}

SaveTarget saveNameFor(const SharedState& state, StationIndex k, int n, std::string_view entryText) {
  SaveTarget out;
  if (k < 0 || k >= kStationCount) return out;
  out.url = state.station(k).url(n);
  if (k == 5) out.url = trimBlanks(out.url);
  out.path = withBackslash(state.downloadFolder) + saveFileNameFor(state, k, entryText);
  if (lastChar(entryText) == '#') out.path += '#';
  return out;
}

}  // namespace zelvarin
