// Radio Aktiva's lister (station 10).

#include "app/entry_marks.h"
#include "app/text.h"
#include "stations/link_walk_pass.h"
#include "stations/lister_tools.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {

// At most the last thirteen characters before ".mp3", without a leading "-".
std::string_view shortName(std::string_view fileName) {
  constexpr std::size_t extension = 4;
  constexpr std::size_t longest = 13;
  std::string_view name = fileName.substr(0, fileName.size() >= extension ? fileName.size() - extension : 0);
  if (name.size() > longest) {
    name = rightChars(name, longest);
    if (name.front() == '-') name.remove_prefix(1);
  }
  return name;
}

// The entry whose text, less a final "*", is `name`; -1 when none.
int entryNamed(const EpisodeList& list, std::string_view name) {
  for (int i = 0; i < list.count && i < list.size(); ++i) {
    if (withoutMark(list.text(i), EntryMark::Saved) == name) return i;
  }
  return -1;
}

}  // namespace

std::vector<std::string> radioAktivaPages(const Hosts& hosts) {
  return {hosts.http(HostKey::AmerikoSite, "/eo/radioaktiva")};
}

// One entry per short name, at its first place; it opens the link met last.
void listRadioAktiva(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  const std::string page = ctx.page(0);
  walkMp3Links(page, [&](std::string_view link, std::string_view fileName) {
    if (link.empty() || fileName.empty()) return true;
    const std::string name = unmarkedName(shortName(fileName));
    if (const int listed = entryNamed(list, name); listed >= 0)
      list.setUrl(listed, std::string(link));
    else
      list.addEpisode(name + ctx.savedMark(name), std::string(link));
    return true;  // a full list still takes later links of its names
  });
}

}  // namespace zelvarin
