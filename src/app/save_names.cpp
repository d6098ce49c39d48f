// SPDX-License-Identifier: GPL-3.0-or-later
// The names broadcasts are saved under.

#include "app/save_names.h"

#include "text/paths.h"
#include "text/safe_file_name.h"
#include "text/text.h"

namespace zelvarin {

// Builds the names and paths that station entries are saved under, and gives their addresses. Both
// path builders end in saveFileName, which cleans and cuts the name part. A station index out of
// range yields empty text, and the shared state is only read.
std::string namePartFor(StationIndex k, const Entry& entry) {
  if (k < 0 || k >= kStationCount) return {};
  switch (stationInfo(k).naming) {
    case NamingRule::Date:
      return std::string(leftChars(shownText(entry), 10));
    case NamingRule::Name:
      return entry.text;
    case NamingRule::None:
      break;
  }
  return {};
}

std::string saveFileNameFor(const SharedState& state, StationIndex k, const Entry& entry) {
  if (k < 0 || k >= kStationCount) return {};
  // Uses the name part stored in the entry; namePartFor is not called here. The range check must
  // come first, since a negative index would turn huge in the cast.
  return saveFileName(state.stationPrefix[static_cast<std::size_t>(k)], entry.namePart, entry.extension);
}

std::string saveNameFor(const SharedState& state, StationIndex k, int n) {
  if (k < 0 || k >= kStationCount) return {};
  return withTrailingSeparator(state.downloadFolder) + saveFileNameFor(state, k, state.station(k).entry(n));
}

std::string entryAddress(const SharedState& state, StationIndex k, int n) {
  if (k < 0 || k >= kStationCount) return {};
  const std::string& url = state.station(k).urlOf(n);
  return stationInfo(k).trimsUrl ? trimBlanks(url) : url;
}

std::string saveFileName(std::string_view prefix, std::string_view namePart, std::string_view extension) {
  constexpr std::size_t maxName = 255;
  // The comparison keeps the unsigned subtraction from wrapping. A 3-byte prefix with ".mp3"
  // leaves 255 - 3 - 4 = 248 bytes.
  const std::size_t room = maxName > prefix.size() + extension.size() ? maxName - prefix.size() - extension.size() : 0;
  std::string out(prefix);
  std::string name = safeFileName(namePart, room);
  // The joins must not make "..": a name part starting with "." after a
  // prefix ending in one, or ending in "." before the extension.
  if (!out.empty() && out.back() == '.' && !name.empty() && name.front() == '.') name.front() = '_';
  // "a." becomes "a_", giving "a_.mp3"; swapping one byte for one keeps the length within room.
  if (!name.empty() && name.back() == '.') name.back() = '_';
  out += name;
  out += extension;
  return out;
}

std::string savePath(std::string_view downloadFolder, std::string_view prefix, std::string_view namePart,
                     std::string_view extension) {
  return withTrailingSeparator(downloadFolder) + saveFileName(prefix, namePart, extension);
}

}  // namespace zelvarin
