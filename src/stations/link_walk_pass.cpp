// SPDX-License-Identifier: GPL-3.0-or-later
// The MP3 link walk most listers make over a page.

#include "stations/link_walk_pass.h"

#include "stations/link_walk.h"

namespace zelvarin {

void walkMp3Links(std::string_view page,
                  const std::function<bool(std::string_view link, std::string_view fileName)>& pass) {
  std::string_view text = page;
  while (!text.empty()) {
    std::string_view fileName;
    const std::string_view link = nextMp3Link(text, fileName);
    if (!pass(link, fileName)) return;
  }
}

}  // namespace zelvarin
