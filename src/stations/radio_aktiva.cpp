// SPDX-License-Identifier: GPL-3.0-or-later
// Radio Aktiva's lister (station 10).

#include <optional>

#include "stations/link_walk_pass.h"
#include "stations/listers.h"
#include "text/text.h"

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

}  // namespace

std::vector<std::string> radioAktivaPages(const Hosts& hosts) {
  return {hosts.http(HostKey::AmerikoSite, "/eo/radioaktiva")};
}

// One entry per short name, at its first place; it opens the link met last.
void listRadioAktiva(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  const std::string page = ctx.page(0);
  // A full list takes no more entries, so from then on its names are looked
  // up in an index.
  std::optional<ListerContext::EntryIndex> fullList;
  walkMp3Links(page, [&](std::string_view link, std::string_view fileName) {
    if (link.empty() || fileName.empty()) return true;
    const std::string_view name = shortName(fileName);
    if (!fullList && list.isFull()) fullList = ctx.entryIndex();
    if (const int listed = fullList ? ListerContext::entryNamed(*fullList, name) : ctx.entryNamed(name); listed >= 0)
      list.setUrl(list.entry(listed).urlSlot, std::string(link));
    else
      ctx.addEntry(name, std::string(link));
    return true;  // a full list still takes later links of its names
  });
}

}  // namespace zelvarin
