// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zelvarin {

// `utf8` as a JSON string, quotes included: quote, backslash and every
// control or bidirectional character (isControlOrBidi) escaped, the rest
// (valid UTF-8 already) as it stands.
std::string jsonString(std::string_view utf8);

}  // namespace zelvarin
