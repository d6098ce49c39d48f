// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up clean-up: partial files and resume records nobody came back for.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zelvarin {

struct SharedState;

// Removes from `folder` (not its sub-folders) the partial files and resume
// records that nobody holds and that were last written more than seven days
// ago, of the targets whose file names `isOurTarget` accepts; nothing else.
// Missing folders and failures are ignored.
void removeStalePartials(const std::string& folder, const std::function<bool(std::string_view)>& isOurTarget);

// At start: the stale partials of save names in the download folder, and
// of "temp.mp3" in the working folder when `workingFolder` is given.
void removeStalePartials(const SharedState& state, const std::string& workingFolder = {});

}  // namespace zelvarin
