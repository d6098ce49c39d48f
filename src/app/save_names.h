// The names broadcasts are saved under.
#pragma once

#include <string>
#include <string_view>

#include "app/shared_state.h"

namespace zelvarin {

// The name part of an entry's save name, by the station's naming rule: the
// date (first ten characters) for the date stations; the entry text without
// the marks it ends in for the name stations; empty for a station never saved.
std::string namePartFor(StationIndex k, std::string_view entryText);

struct SaveTarget {
  std::string path;  // the save path; empty for k outside 0..12
  std::string url;   // the entry's URL (trimmed of blanks where the station's are)
};

// saveNameFor: withTrailingSeparator(downloadFolder) + prefix + name part + ".mp3".
// The name part is made safe for the file system, as every save name is.
SaveTarget saveNameFor(const SharedState& state, StationIndex k, int n, std::string_view entryText);

// The save file name of a name part: prefix + name + ".mp3", made safe as a
// whole (so the name is cut, never the ".mp3", and no join makes "..").
std::string saveFileName(std::string_view prefix, std::string_view namePart);

// withTrailingSeparator(folder) + saveFileName(prefix, namePart).
std::string savePath(std::string_view downloadFolder, std::string_view prefix, std::string_view namePart);

// The save file name alone (no folder), as the marks look it up.
std::string saveFileNameFor(const SharedState& state, StationIndex k, std::string_view entryText);

}  // namespace zelvarin
