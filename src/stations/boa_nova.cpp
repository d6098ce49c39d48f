// SPDX-License-Identifier: GPL-3.0-or-later
// Radio Boa Nova's lister (station 3).

#include "stations/link_walk_pass.h"
#include "stations/listers.h"
#include "text/text.h"

namespace zelvarin {

namespace {
constexpr std::string_view kFileStart = "falamundo-";
}  // namespace

std::vector<std::string> boaNovaPages(const Hosts& hosts) { return {hosts.http(HostKey::BoanovaSite, "/")}; }

void listBoaNova(ListerContext& ctx) {
  walkMp3Links(ctx.page(0), [&](std::string_view link, std::string_view fileName) {
    // A link that fails a test answers true, as a repeated date does below, so only addEntry's own
    // answer can be false.
    if (link.empty() || leftChars(fileName, kFileStart.size()) != kFileStart ||
        link.find("dulingve") == std::string_view::npos)
      return true;
    const std::string_view date = midChars(fileName, kFileStart.size() + 1, 10);
    // The first link met for a date is the one kept; a later link with the same ten characters is
    // passed over.
    if (ctx.hasEntryDated(date)) return true;
    return ctx.addEntry(date, std::string(link));
  });
}

}  // namespace zelvarin
