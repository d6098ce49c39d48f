// SPDX-License-Identifier: GPL-3.0-or-later
// Varsovia Vento's lister (station 8).

#include "stations/link_walk_pass.h"
#include "stations/listers.h"
#include "text/text.h"

namespace zelvarin {

namespace {

// The date a file name carries as yymmdd, after an optional "VV_".
std::string dateOfFileName(std::string_view name) {
  constexpr std::string_view lead = "VV_";
  if (name.starts_with(lead)) name.remove_prefix(lead.size());
  return "20" + std::string(midChars(name, 1, 2)) + "-" + std::string(midChars(name, 3, 2)) + "-" +
         std::string(midChars(name, 5, 2));
}

}  // namespace

std::vector<std::string> varsoviaVentoPages(const Hosts& hosts) {
  return {hosts.http(HostKey::FeedHub, "/VarsoviaVentoPodkasto")};
}

// One entry per broadcast date, with the first link that carries it.
void listVarsoviaVento(ListerContext& ctx) {
  const std::string feed = ctx.page(0);
  walkMp3Links(feed, [&](std::string_view link, std::string_view fileName) {
    if (link.empty() || lowerAscii(link).find("mp3") == std::string::npos) return true;
    const std::string date = dateOfFileName(fileName);
    if (ctx.hasEntryDated(date)) return true;
    return ctx.addEntry(date, std::string(link));
  });
}

}  // namespace zelvarin
