// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over links in quotes that begin with a fixed start text.

#include "stations/quoted_link_walk.h"

namespace zelvarin {

void walkQuotedLinks(std::string_view page, std::string_view start, std::string_view quotes,
                     const std::function<bool(std::string_view link)>& pass) {
  std::string_view text = page;
  while (!text.empty()) {
    const auto at = text.find(start);
    if (at == std::string_view::npos) return;
    text.remove_prefix(at);
    const auto quote = text.find_first_of(quotes);
    if (quote == std::string_view::npos) return;
    const std::string_view link = text.substr(0, quote);
    text.remove_prefix(quote + 1);
    if (!pass(link)) return;
  }
}

}  // namespace zelvarin
