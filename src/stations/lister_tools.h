// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace zelvarin {

// Small steps that several station listers take the same way.

// Walks the occurrences of `marker` in `text`: each visit gets the text
// from the marker to the end of `text`; the next search starts `advance`
// characters after the marker's first character (at least one). `visit`
// returns false to end the walk.
void forEachMarker(std::string_view text, std::string_view marker, std::size_t advance,
                   const std::function<bool(std::string_view fromMarker)>& visit);

}  // namespace zelvarin
