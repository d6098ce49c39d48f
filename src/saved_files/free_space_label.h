// SPDX-License-Identifier: GPL-3.0-or-later
// The download-folder label's text: the folder and the free space of its
// volume.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvarin {

// "###,###,##0" with the given group separator.
std::string groupDigits(std::int64_t value, std::string_view groupSeparator);

// Folder, "  (Free=", the number, "MB" or "GB", ")".
std::string freeSpaceLabel(std::string_view downloadFolder, std::int64_t megabytes, std::string_view groupSeparator);

}  // namespace zelvarin
