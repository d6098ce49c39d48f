// SPDX-License-Identifier: GPL-3.0-or-later
// Joining folders and names: the separator between them.
#pragma once

#include <string>
#include <string_view>

namespace zelvarin {

inline constexpr char kSeparator = '/';

// `folder` with the separator appended unless it ends in one already; the
// empty text becomes "/".
std::string withTrailingSeparator(std::string_view folder);

}  // namespace zelvarin
