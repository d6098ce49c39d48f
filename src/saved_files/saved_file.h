// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a broadcast's file is saved: looked up on the disk, in the
// download folder for a bare name.
#pragma once

#include <string>
#include <string_view>

namespace zelvarin {

class Disk;

// Not 0 when the file exists: the length of the full path found. A path
// without any "." never counts as found; a bare name is looked for in the
// download folder.
int savedFileLength(std::string_view path, std::string_view downloadFolder, Disk& disk);

// True when savedFileLength is not 0.
bool isSavedFile(std::string_view path, std::string_view downloadFolder, Disk& disk);

}  // namespace zelvarin
