#include "app/save_names.h"

#include "app/entry_marks.h"
#include "app/paths.h"
#include "app/text.h"

namespace zelvarin {

std::string namePartFor(StationIndex k, std::string_view entryText) {
  if (k < 0 || k >= kStationCount) return {};
  switch (stationInfo(k).naming) {
    case NamingRule::Date:
      return std::string(leftChars(entryText, 10));
    case NamingRule::Name:
      return std::string(withoutMarks(entryText));
    case NamingRule::None:
      break;
  }
  return {};
}

std::string saveFileNameFor(const SharedState& state, StationIndex k, std::string_view entryText) {
  if (k < 0 || k >= kStationCount) return {};
  return saveFileName(state.stationPrefix[static_cast<std::size_t>(k)], namePartFor(k, entryText));
}

SaveTarget saveNameFor(const SharedState& state, StationIndex k, int n, std::string_view entryText) {
  SaveTarget out;
  if (k < 0 || k >= kStationCount) return out;
  out.url = state.station(k).url(n);
  if (stationInfo(k).trimsUrl) out.url = trimBlanks(out.url);
  out.path = withBackslash(state.downloadFolder) + saveFileNameFor(state, k, entryText);
  return out;
}

}  // namespace zelvarin
