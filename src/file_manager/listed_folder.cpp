// SPDX-License-Identifier: GPL-3.0-or-later
// The file manager's listed folder and its MP3 files.

#include "file_manager/listed_folder.h"

#include "file_manager/folder_chain.h"
#include "text/paths.h"

namespace zelvarin {

std::string folderLabel(const std::string& listFolder) {
  if (listFolder.size() > 1 && listFolder.back() == kSeparator) return listFolder.substr(0, listFolder.size() - 1);
  return listFolder;
}

std::string listingParent(const std::string& downloadFolder, const std::string& volumeRoot) {
  std::string root = withTrailingSeparator(volumeRoot);
  if (downloadFolder.size() < 2) return root;
  const auto separator = downloadFolder.rfind(kSeparator, downloadFolder.size() - 2);
  if (separator == std::string::npos) return root;
  std::string parent = downloadFolder.substr(0, separator + 1);
  // The volume's root has no parent on its own volume.
  const bool absolute = parent.front() == kSeparator;
  if (absolute && !folderIsUnder(withoutTrailingSeparator(parent), withoutTrailingSeparator(root))) return root;
  return parent;
}

std::optional<int> ListedFolder::readFiles(Mp3Order order) {
  files_ = listMp3Files(withTrailingSeparator(folder_), order);
  if (files_.empty()) return std::nullopt;
  return static_cast<int>(order);
}

std::string ListedFolder::pathOf(std::size_t row) const { return withTrailingSeparator(folder_) + files_.at(row); }

}  // namespace zelvarin
