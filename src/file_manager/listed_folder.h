// SPDX-License-Identifier: GPL-3.0-or-later
// The file manager's listed folder and its MP3 files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "file_manager/mp3_files.h"

namespace zelvarin {

// The folder label's text for the listed folder: one trailing separator taken off,
// the root "/" shown as it is.
std::string folderLabel(const std::string& listFolder);

// The folder whose sub-folders the folder list shows when the file manager
// opens on `downloadFolder`: the text up to the separator before its last
// name (a trailing separator of the folder itself does not count). A folder
// with no such separator, or one that is its volume's root, gives the
// volume's root.
std::string listingParent(const std::string& downloadFolder, const std::string& volumeRoot);

// The file manager's listed folder (listFolder) and the MP3 files it holds,
// row by row as the file list shows them.
class ListedFolder {
 public:
  const std::string& folder() const { return folder_; }
  void setFolder(std::string folder) { folder_ = std::move(folder); }

  // Reads the folder's MP3 files afresh in `order`. The sort order to keep
  // from now on: the order's number when the folder holds any file; nothing
  // for an empty folder, which leaves the one kept before.
  std::optional<int> readFiles(Mp3Order order);

  const std::vector<std::string>& files() const { return files_; }
  // The full path of the file in `row`.
  std::string pathOf(std::size_t row) const;

 private:
  std::string folder_;
  std::vector<std::string> files_;
};

}  // namespace zelvarin
