// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <span>

namespace zelvarin {

// The window program's own command-line options, answered before any window
// or display is needed: --help and --version print to `out` and give the
// exit status; anything else gives nothing and is left to Qt, which takes
// its own options (-platform and the like), and the program ignores the rest.
std::optional<int> answerWindowOptions(std::span<char* const> args, std::ostream& out);

}  // namespace zelvarin
