// SPDX-License-Identifier: GPL-3.0-or-later
// Polish Radio's lister (station 1).

#include "stations/listers.h"
#include "stations/quoted_link_walk.h"
#include "text/text.h"

namespace zelvarin {

// Lists the MP3 links of one feed page, each dated from the end of its file name.
std::vector<std::string> polaRadioPages(const Hosts& hosts) { return {hosts.http(HostKey::FeedHub, "/retradio")}; }

void listPolaRadio(ListerContext& ctx) {
  const std::string feed = ctx.page(0);
  const std::string addressStart = ctx.hosts().http(HostKey::FeedProxy, "/~r/retradio/");

  std::string previous;
  walkQuotedLinks(feed, addressStart, "\"", [&](std::string_view address) {
    // The last 14 characters are a ten-character date and ".mp3": "05-03-2021.mp3" becomes
    // 2021-03-05.
    if (!address.ends_with(".mp3")) return true;
    // The file name ends in day, separator, month, separator, year.
    const std::string_view s = leftChars(rightChars(address, 14), 10);
    if (s.empty() || !isDigit(s.front())) return true;
    std::string date =
        std::string(midChars(s, 7, 4)) + "-" + std::string(midChars(s, 4, 2)) + "-" + std::string(midChars(s, 1, 2));
    // Only neighbouring links are compared, so a date that comes back after another one is offered
    // again. A refused entry ends the walk.
    if (date != previous && !ctx.addDatedEntry(date, std::string(address))) return false;
    previous = std::move(date);
    return true;
  });
}

}  // namespace zelvarin
