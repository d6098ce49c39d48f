// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over file links that begin with a fixed start text.

#include "stations/file_link_walk.h"

namespace zelvarin {

void walkFileLinks(std::string_view page, std::string_view start,
                   const std::function<bool(std::string_view link)>& pass) {
  constexpr std::string_view ending = ".mp3";
  // A start found again at the fifth character or later restarts the link,
  // so text between an earlier start and the last one is dropped.
  constexpr std::size_t restartFrom = 4;
  std::string_view text = page;
  while (!text.empty() && !start.empty()) {
    const auto at = text.find(start);
    if (at == std::string_view::npos) return;
    text.remove_prefix(at);
    const auto end = text.find(ending);
    if (end == std::string_view::npos) return;
    std::string_view link = text.substr(0, end + ending.size());
    text.remove_prefix(link.size());
    for (auto again = link.find(start, restartFrom); again != std::string_view::npos;
         again = link.find(start, restartFrom))
      link.remove_prefix(again);
    if (!pass(link)) return;
  }
}

}  // namespace zelvarin
