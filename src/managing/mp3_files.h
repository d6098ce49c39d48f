#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace zelvarin {

// The order of the file manager's file list.
enum class Mp3Order {
  Newest = 0,  // "Tago (&T)": newest first, equal times in descending name order
  ByName = 1,  // "Nomo(&N)": ascending by name, letter case ignored
};

// A modification time in local time as yyyy/mm/dd immediately followed by
// hh:mm:ss (two-digit hour), so that text order is time order.
std::string mp3SortKey(std::time_t modified);

// The bare names of the files in `folder` whose names end in ".mp3" or
// ".mpga" (letter case ignored), in `order`. Sub-folders are not listed;
// a folder that cannot be read gives no names.
std::vector<std::string> listMp3Files(const std::string& folder, Mp3Order order);

}  // namespace zelvarin
