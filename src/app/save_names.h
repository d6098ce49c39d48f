// SPDX-License-Identifier: GPL-3.0-or-later
// The names broadcasts are saved under.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/entry.h"
#include "app/shared_state.h"

namespace zelvarin {

// What the files the program saves end in: MP3 first (every built-in
// lister's), then the kinds of audio feeds carry.
inline constexpr std::array<std::string_view, 4> kSavedExtensions = {".mp3", ".ogg", ".opus", ".m4a"};

// The name part a listed entry is saved under, by the station's naming rule:
// for the date stations the first ten characters of the entry as the list
// shows it (so a saved entry with an empty date is saved as "*"); for the
// name stations its text; empty for a station never saved.
std::string namePartFor(StationIndex station, const Entry& entry);

// saveNameFor: withTrailingSeparator(downloadFolder) + prefix + name part +
// ".mp3" of entry `entry` of `station`; empty for a station outside 0..12. The name part is
// made safe for the file system, as every save name is.
std::string saveNameFor(const SharedState& state, StationIndex station, int entry);

// The address of entry `entry` of `station`, trimmed of blanks where the
// station's are; empty for a station outside 0..12.
std::string entryAddress(const SharedState& state, StationIndex station, int entry);

// The save file name of a name part: prefix + name + extension, made safe as
// a whole (so the name is cut, never the extension, and no join makes "..").
std::string saveFileName(std::string_view prefix, std::string_view namePart, std::string_view extension = ".mp3");

// withTrailingSeparator(folder) + saveFileName(prefix, namePart, extension).
std::string savePath(std::string_view downloadFolder, std::string_view prefix, std::string_view namePart,
                     std::string_view extension = ".mp3");

// The save file name alone (no folder) of an entry of `station`, as the
// marks look it up.
std::string saveFileNameFor(const SharedState& state, StationIndex station, const Entry& entry);

}  // namespace zelvarin
