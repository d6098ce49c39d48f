#include "app/text.h"
#include "stations/link_walk_pass.h"
#include "stations/lister_tools.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {

constexpr StationIndex kStation = 8;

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
  EpisodeList& list = ctx.list(kStation);
  const std::string feed = ctx.fetchPage(varsoviaVentoPages(ctx.hosts()).front());
  walkMp3Links(feed, [&](std::string_view link, std::string_view fileName) {
    if (link.empty() || lowerAscii(link).find("mp3") == std::string::npos) return true;
    const std::string date = dateOfFileName(fileName);
    if (hasEntryDated(list, date)) return true;
    return list.addEpisode(date + ctx.savedMarkOn(kStation, date), std::string(link));
  });
}

}  // namespace zelvarin
