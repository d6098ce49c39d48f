// SPDX-License-Identifier: GPL-3.0-or-later
// Radio 3ZZZ's lister (station 2).

#include "stations/link_walk_pass.h"
#include "stations/listers.h"
#include "text/text.h"

namespace zelvarin {

// Gathers the MP3 links of three blog pages into one list, page by page, skipping addresses it
// already holds.
std::vector<std::string> radio3zzzPages(const Hosts& hosts) {
  return {hosts.http(HostKey::ZzzBlog, "/3ZZZradio/"), hosts.http(HostKey::ZzzBlog, "/3ZZZradio/page/2/"),
          hosts.http(HostKey::ZzzBlog, "/3ZZZradio/page/3/")};
}

void listRadio3zzz(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  for (std::size_t i = 0; i < ctx.pageCount(); ++i) {
    // Returning false from the walk ends only the current page; this flag carries the refusal out
    // to the page loop, so later pages are not walked either.
    bool full = false;
    walkMp3Links(ctx.page(i), [&](std::string_view link, std::string_view fileName) {
      if (link.empty() || fileName.empty()) return true;
      // Links gathered from earlier pages count too.
      if (list.hasUrl(std::string(link))) return true;
      full = !ctx.addEntry(leftChars(fileName, 10), std::string(link));
      return !full;
    });
    if (full) return;
  }
}

}  // namespace zelvarin
