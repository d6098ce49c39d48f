// SPDX-License-Identifier: GPL-3.0-or-later
// Small steps that several station listers take the same way.

#include "stations/lister_tools.h"

#include <algorithm>

namespace zelvarin {

void forEachMarker(std::string_view text, std::string_view marker, std::size_t advance,
                   const std::function<bool(std::string_view fromMarker)>& visit) {
  if (marker.empty()) return;
  std::size_t from = 0;
  for (auto p = text.find(marker); p != std::string_view::npos; p = text.find(marker, from)) {
    if (!visit(text.substr(p))) return;
    from = p + std::max<std::size_t>(advance, 1);
  }
}

}  // namespace zelvarin
