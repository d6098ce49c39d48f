// SPDX-License-Identifier: GPL-3.0-or-later
// Listing a folder's MP3 files, newest first or by name.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace zelvarin {

// The order of the file manager's file list.
enum class Mp3Order {
  Newest = 0,  // "Tago (&T)": newest first, equal times in descending name order
  ByName = 1,  // "Nomo(&N)": ascending by name, letter case ignored
};

// A modification time in local time as the number yyyymmddhhmmss, so that
// number order is the order of the local date and time to the second.
std::int64_t localTimeKey(std::time_t modified);

// The bare names of the files in `folder` whose names end in ".mp3",
// ".mpga" or another of kSavedExtensions (".ogg", ".opus", ".m4a"; letter
// case ignored), in `order`. Sub-folders are not listed;
// a folder that cannot be read gives no names.
std::vector<std::string> listMp3Files(const std::string& folder, Mp3Order order);

}  // namespace zelvarin
