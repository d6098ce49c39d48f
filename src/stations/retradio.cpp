// SPDX-License-Identifier: GPL-3.0-or-later
// Esperanta Retradio's lister (station 6).

#include "stations/listers.h"
#include "stations/quoted_link_walk.h"
#include "text/text.h"

namespace zelvarin {

namespace {
constexpr int kMaxEntries = 500;
}  // namespace

std::vector<std::string> retradioPages(const Hosts& hosts) { return {hosts.http(HostKey::PerantoBlog, "/")}; }

void listRetradio(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  list.count = 0;
  const std::string page = ctx.page(0);

  std::string_view fileName;  // of the last MP3 link that had one
  std::string_view previousStem;
  // A link in single quotes ends like one in double quotes.
  walkQuotedLinks(page, "http://", "\"'", [&](std::string_view link) {
    if (rightChars(link, 4) != ".mp3") return true;

    // The file name starts after the last "/" at position 10 or later; a
    // link without one keeps the name of the MP3 link before it. Before any
    // name the stem is empty, like the previous one, so such a first link
    // names no broadcast and is passed over.
    const auto slash = link.rfind('/');
    if (slash != std::string_view::npos && slash >= 9) fileName = link.substr(slash + 1);
    const std::string_view stem = fileName.substr(0, fileName.empty() ? 0 : fileName.size() - 4);
    if (stem != previousStem && !ctx.addEntry(stem, std::string(link))) return false;
    previousStem = stem;
    return list.count < kMaxEntries;
  });
}

}  // namespace zelvarin
