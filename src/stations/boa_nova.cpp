#include "app/text.h"
#include "stations/link_walk_pass.h"
#include "stations/lister_tools.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {
constexpr StationIndex kStation = 3;
constexpr std::string_view kFileStart = "falamundo-";
}  // namespace

std::vector<std::string> boaNovaPages(const Hosts& hosts) { return {hosts.http(HostKey::BoanovaSite, "/")}; }

void listBoaNova(ListerContext& ctx) {
  EpisodeList& list = ctx.list(kStation);
  walkMp3Links(ctx.fetchPage(boaNovaPages(ctx.hosts()).front()), [&](std::string_view link, std::string_view fileName) {
    if (link.empty() || leftChars(fileName, kFileStart.size()) != kFileStart ||
        link.find("dulingve") == std::string_view::npos)
      return true;
    const std::string_view date = midChars(fileName, kFileStart.size() + 1, 10);
    if (hasEntryDated(list, date)) return true;
    return list.addEpisode(std::string(date) + ctx.savedMarkOn(kStation, date), std::string(link));
  });
}

}  // namespace zelvarin
