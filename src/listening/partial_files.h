#pragma once

#include <string>

namespace zelvarin {

// A download is written to a partial file beside its target and renamed
// over the target only when it is whole, so a file under a save name is
// always a complete broadcast.

// The partial file of `target`: same folder, the name with
// ".zelvarin-part" appended (the name shortened so that it still fits).
std::string partialPathFor(const std::string& target);

// Removes the partial files a crash or a killed process left in `folder`
// (not in its sub-folders). Missing folders and failures are ignored.
void removeStalePartials(const std::string& folder);

}  // namespace zelvarin
