#pragma once

#include <string>

namespace zelvarin {

// A download is written to a partial file beside its target and renamed
// over the target only when it is whole, so a file under a save name is
// always a complete broadcast.

// The partial file of `target` for this process: same folder, the name
// with "." + process id + ".zelvarin-part" appended (the name shortened so
// that it still fits). The process id keeps two programs that download the
// same broadcast (the window and zelvarin-cli) out of each other's file.
std::string partialPathFor(const std::string& target);

// Removes the partial files that a crash or a killed process left in
// `folder` (not in its sub-folders): those whose process is gone. Missing
// folders and failures are ignored.
void removeStalePartials(const std::string& folder);

}  // namespace zelvarin
