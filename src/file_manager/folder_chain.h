// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelvarin {

class Disk;

// What the folder list shows for one current folder: the chain of folders
// from the volume's root down to the current folder, then the current
// folder's sub-folders. Every entry is a full path without a trailing
// separator, except "/".
struct FolderChain {
  std::vector<std::string> chain;       // volume root first, current folder last
  std::vector<std::string> subFolders;  // by name, letter case ignored; hidden ones left out

  const std::string& current() const { return chain.back(); }
};

// The chain for `folder` (made absolute and normal; a trailing separator
// makes no difference), starting at `volumeRoot` when that holds the folder
// and at "/" otherwise. Nothing when `folder` is not a folder.
std::optional<FolderChain> readFolderChain(const std::string& folder, const std::string& volumeRoot);

// `path` without trailing separators, "/" staying "/".
std::string withoutTrailingSeparator(std::string path);

// True when `folder` is `root` or lies under it.
bool folderIsUnder(const std::string& folder, const std::string& root);

// The folder the folder list shows once the volume `root` is chosen: the
// `current` one when it lies on that volume, else the volume's root.
std::string folderOnVolume(const std::string& current, const std::string& root, Disk& disk);

}  // namespace zelvarin
