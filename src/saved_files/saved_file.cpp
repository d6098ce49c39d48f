// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a broadcast's file is saved.

#include "saved_files/saved_file.h"

#include "app/services.h"
#include "text/paths.h"

namespace zelvarin {

// Takes a path that starts with the separator as it is, puts the download folder before others,
// and asks the disk; isSavedFile reduces the resulting length to yes or no.
int savedFileLength(std::string_view path, std::string_view downloadFolder, Disk& disk) {
  // An empty path ends here too, before the disk is asked.
  if (path.find('.') == std::string_view::npos) return 0;
  std::string full = !path.empty() && path.front() == kSeparator
                         ? std::string(path)
                         : withTrailingSeparator(downloadFolder) + std::string(path);
  return disk.isFile(full) ? static_cast<int>(full.size()) : 0;
}

bool isSavedFile(std::string_view path, std::string_view downloadFolder, Disk& disk) {
  return savedFileLength(path, downloadFolder, disk) != 0;
}

}  // namespace zelvarin
