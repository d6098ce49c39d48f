// SPDX-License-Identifier: GPL-3.0-or-later
// Names that are one letter away from a name the program reads.
#pragma once

#include <string_view>

namespace zelvarin {

// True when `a` becomes `b` by exactly one letter put in, taken out or
// changed, letter case never counting: a name the user most likely meant as
// `b` and mistyped ("[FEED]" for "[FEEDS]").
bool oneLetterAway(std::string_view a, std::string_view b);

}  // namespace zelvarin
