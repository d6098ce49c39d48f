#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zelvarin {

struct SharedState;

// A download is written to a partial file beside its target and renamed
// over the target only when it is whole, so a file under a save name is
// always a complete broadcast. Each target has one partial file, and one
// resume record beside it: the target's name + ".zelvarin-part" and
// + ".zelvarin-resume" (a long name shortened before its extension so that
// both fit), so the next run finds them again.
std::string partialPathFor(const std::string& target);
std::string resumeRecordPathFor(const std::string& target);

// Removes from `folder` (not its sub-folders) the partial files and resume
// records that nobody holds and that were last written more than seven days
// ago, of the targets whose file names `isOurTarget` accepts; nothing else.
// Missing folders and failures are ignored.
void removeStalePartials(const std::string& folder, const std::function<bool(std::string_view)>& isOurTarget);

// At start: the stale partials of save names in the download folder, and
// of "temp.mp3" in the working folder when `workingFolder` is given.
void removeStalePartials(const SharedState& state, const std::string& workingFolder = {});

}  // namespace zelvarin
