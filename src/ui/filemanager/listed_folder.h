#pragma once

#include <string>

namespace zelvarin {

// LabelF's text for the listed folder: one trailing separator taken off,
// the root "/" shown as it is.
std::string folderLabel(const std::string& listFolder);

// The folder whose sub-folders the folder list shows when the file manager
// opens on `downloadFolder`: the text up to the separator before its last
// name (a trailing separator of the folder itself does not count). A folder
// with no such separator, or one that is its volume's root, gives the
// volume's root.
std::string listingParent(const std::string& downloadFolder, const std::string& volumeRoot);

}  // namespace zelvarin
