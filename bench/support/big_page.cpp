// SPDX-License-Identifier: GPL-3.0-or-later
#include "big_page.h"

namespace zelvarin::bench {

std::string bigPage(std::size_t bytes, int links) {
  const std::string filler =
      "<p class=\"note\">Elsendo pri la semajno, kun intervjuoj kaj muziko. </p>\n"
      "<div><span>Auxskultu</span> <em>ankaux</em> la antauxajn elsendojn.</div>\n";
  std::string page;
  page.reserve(bytes + 1024);
  const std::size_t share = bytes / static_cast<std::size_t>(links);
  for (int i = 0; i < links; ++i) {
    // Segment i ends here, with its anchor last: at 400 bytes a share, the first holds two fillers
    // of 146, 28 spaces and an anchor of 80.
    const std::size_t segmentEnd = share * static_cast<std::size_t>(i + 1);
    const std::string anchor = "<a href=\"http://www.example.org/sonoj/2013/03/elsendo-" + std::to_string(100000 + i) +
                               ".mp3\">Elsendo " + std::to_string(i) + "</a>\n";
    while (page.size() + anchor.size() + filler.size() < segmentEnd) page += filler;
    // The subtraction is unsigned, so a share must be at least as long as its anchor.
    page.append(segmentEnd - page.size() - anchor.size(), ' ');
    page += anchor;
  }
  // Makes up what the division dropped: 1 MiB over 2,621 links leaves 176 newlines.
  page.append(bytes - page.size(), '\n');
  return page;
}

}  // namespace zelvarin::bench
