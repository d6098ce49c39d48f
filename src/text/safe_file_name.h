// SPDX-License-Identifier: GPL-3.0-or-later
// Safe file names: a name taken from page text made into one that stays in
// its folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvarin {

// Turns a name part taken from page text into a file name that stays in the
// download folder: no separator, no "..", no control or bidirectional
// character (isControlOrBidi), no byte that is not part of valid UTF-8
// (each becomes "_", so that every part of the program names the same file
// and no name shows as another), and at most `maxBytes` bytes (whole
// characters). An ordinary date or name passes through unchanged.
std::string safeFileName(std::string_view name, std::size_t maxBytes = 255);

}  // namespace zelvarin
