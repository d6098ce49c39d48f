// SPDX-License-Identifier: GPL-3.0-or-later
// How zelvarin-cli words the ends of a download the core leaves unworded.
#pragma once

#include <string>

namespace zelvarin {

// A download another ZelVarin (the window, a second zelvarin-cli) holds.
std::string heldElsewhereText(const std::string& target);

}  // namespace zelvarin
