// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

namespace zelvarin {

// The link walk most listers make over a page: nextMp3Link until the text is
// used up, handing each pass's link and file name (either may be empty on
// the last pass) to `pass`. A pass that returns false ends the walk early.
void walkMp3Links(std::string_view page,
                  const std::function<bool(std::string_view link, std::string_view fileName)>& pass);

}  // namespace zelvarin
