// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

namespace zelvarin {

// The walk over file links that begin with a fixed start text (a podcast
// folder or a file host's address): each link reaches from the last start
// before the next ".mp3" up to and including that ".mp3". The walk ends at a
// start with no ".mp3" after it, or when `pass` returns false.
void walkFileLinks(std::string_view page, std::string_view start,
                   const std::function<bool(std::string_view link)>& pass);

}  // namespace zelvarin
