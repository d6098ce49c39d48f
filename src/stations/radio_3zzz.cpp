#include "app/text.h"
#include "stations/link_walk_pass.h"
#include "stations/lister_tools.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {
constexpr StationIndex kStation = 2;
}  // namespace

std::vector<std::string> radio3zzzPages(const Hosts& hosts) {
  return {hosts.http(HostKey::ZzzBlog, "/3ZZZradio/"), hosts.http(HostKey::ZzzBlog, "/3ZZZradio/page/2/"),
          hosts.http(HostKey::ZzzBlog, "/3ZZZradio/page/3/")};
}

void listRadio3zzz(ListerContext& ctx) {
  EpisodeList& list = ctx.list(kStation);
  for (const std::string& url : radio3zzzPages(ctx.hosts())) {
    bool full = false;
    walkMp3Links(ctx.fetchPage(url), [&](std::string_view link, std::string_view fileName) {
      if (link.empty() || fileName.empty()) return true;
      const std::string_view date = leftChars(fileName, 10);
      // Links gathered from earlier pages count too.
      if (list.hasUrl(std::string(link))) return true;
      full = !list.addEpisode(std::string(date) + ctx.savedMarkOn(kStation, date), std::string(link));
      return !full;
    });
    if (full) return;
  }
}

}  // namespace zelvarin
