// SPDX-License-Identifier: GPL-3.0-or-later
// The body length an HTTP answer announces, read as strictly as its framing
// needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/result.h"

namespace zelvarin {

// Reads a Content-Length header as it came, repeated header lines joined
// by ", ": nothing for an empty one (no length announced), else the one
// non-negative decimal number it holds. Several values count as one only
// when they are all equal. Any other text (values that differ, a sign, a
// fraction, letters, a number too large) is a failure that names the
// header: the answer's body cannot be told from what follows it, so
// nothing of it may be taken.
Result<std::optional<std::int64_t>> readContentLength(std::string_view header);

}  // namespace zelvarin
