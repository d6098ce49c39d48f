// SPDX-License-Identifier: GPL-3.0-or-later
// Radio Vatikana's lister (station 4).

#include "stations/lister_tools.h"
#include "stations/listers.h"
#include "text/text.h"

namespace zelvarin {

namespace {
constexpr std::string_view kMarker = "href=\"elsendo.php?d=";

// The broadcast's MP3 address, built from the date: /yyyy/mmdd/rvyymmdd.mp3.
std::string broadcastAddress(const Hosts& hosts, std::string_view date) {
  // Trimming comes first because the fixed positions 1, 6 and 9 count from the first digit of the
  // year. "2024-03-09" gives year "2024" and monthDay "0309", so the path becomes
  // /2024/0309/rv240309.mp3.
  const std::string d = trimBlanks(date);
  const std::string year(midChars(d, 1, 4));
  const std::string monthDay = std::string(midChars(d, 6, 2)) + std::string(midChars(d, 9, 2));
  return hosts.http(HostKey::VatikanaSite,
                    "/" + year + "/" + monthDay + "/rv" + std::string(rightChars(year, 2)) + monthDay + ".mp3");
}
}  // namespace

std::vector<std::string> vatikanaPages(const Hosts& hosts) { return {hosts.http(HostKey::VatikanaSite, "/index.php")}; }

void listVatikana(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  // A list that already holds entries is left alone, count included, and the page is not searched
  // again.
  if (!list.empty()) return;
  list.count = 0;  // counted afresh on every run

  forEachMarker(ctx.page(0), kMarker, 3, [&](std::string_view fromMarker) {
    // midChars counts from 1, so kMarker.size() + 1 is the first character after the marker; ten
    // characters are the width of yyyy-mm-dd.
    const std::string_view date = midChars(fromMarker, kMarker.size() + 1, 10);
    if (ctx.hasEntryDated(date)) return true;
    return ctx.addDatedEntry(date, broadcastAddress(ctx.hosts(), date));
  });
}

}  // namespace zelvarin
