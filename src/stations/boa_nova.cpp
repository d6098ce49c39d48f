// Radio Boa Nova's lister (station 3).

#include "app/text.h"
#include "stations/link_walk_pass.h"
#include "stations/lister_tools.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {
constexpr std::string_view kFileStart = "falamundo-";
}  // namespace

std::vector<std::string> boaNovaPages(const Hosts& hosts) { return {hosts.http(HostKey::BoanovaSite, "/")}; }

void listBoaNova(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  walkMp3Links(ctx.page(0), [&](std::string_view link, std::string_view fileName) {
    if (link.empty() || leftChars(fileName, kFileStart.size()) != kFileStart ||
        link.find("dulingve") == std::string_view::npos)
      return true;
    const std::string date = unmarkedName(midChars(fileName, kFileStart.size() + 1, 10));
    if (hasEntryDated(list, date)) return true;
    return list.addEpisode(std::string(date) + ctx.savedMark(date), std::string(link));
  });
}

}  // namespace zelvarin
