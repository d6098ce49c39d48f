// SPDX-License-Identifier: GPL-3.0-or-later
// How zelvarin-cli words the ends of a download the core leaves unworded.

#include "cli/download_words.h"

namespace zelvarin {

std::string heldElsewhereText(const std::string& target) { return target + " is being downloaded by another ZelVarin"; }

}  // namespace zelvarin
