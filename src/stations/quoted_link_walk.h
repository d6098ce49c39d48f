// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over links in quotes that begin with a fixed start text.
#pragma once

#include <functional>
#include <string_view>

namespace zelvarin {

// Each link reaches from an occurrence of `start` up to the next of the
// `quotes` characters, which it does not include; the next search begins
// after that quote. The walk ends at a start with no quote after it, at the
// end of the page, or when `pass` returns false.
void walkQuotedLinks(std::string_view page, std::string_view start, std::string_view quotes,
                     const std::function<bool(std::string_view link)>& pass);

}  // namespace zelvarin
