// SPDX-License-Identifier: GPL-3.0-or-later
// Radio Habana Cuba's lister (station 5).

#include "stations/lister_tools.h"
#include "stations/listers.h"
#include "text/text.h"

namespace zelvarin {

std::vector<std::string> havanoKuboPages(const Hosts& hosts) {
  return {hosts.http(HostKey::KuboSite, "/eo/sono.html")};
}

void listHavanoKubo(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  if (list.count != 0) return;

  const std::string addressStart = ctx.hosts().http(HostKey::KuboSite, "/eo/audio/mp3/Esperanto-");
  forEachMarker(ctx.page(0), addressStart, 3, [&](std::string_view fromStart) {
    // The file name is read as dd-mm-yy.mp3; nothing checks it. No duplicate test here.
    const std::string_view address = leftChars(fromStart, addressStart.size() + 12);
    const std::string_view name = rightChars(address, 12);
    const std::string date = "20" + std::string(midChars(name, 7, 2)) + "-" + std::string(midChars(name, 4, 2)) + "-" +
                             std::string(midChars(name, 1, 2));
    return ctx.addEntry(date, std::string(address));
  });
}

}  // namespace zelvarin
