// SPDX-License-Identifier: GPL-3.0-or-later
// Radio Cxerizo's lister (station 12).

#include <algorithm>

#include "stations/file_link_walk.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {

constexpr std::string_view kFolder = "/podkasto/";

// The file name, taken backwards from the end of the link to the last "/" of
// the folder start; a "/" ends it only once the name is over ten characters
// long, so a short name takes in the sub-folders in front of it. Without
// ".mp3" and without the programme name in front.
std::string nameOf(std::string_view link, std::size_t startLength) {
  constexpr std::size_t shortest = 10;
  constexpr std::string_view extension = ".mp3";
  constexpr std::string_view lead = "radiocxerizo";
  std::size_t at = link.size();  // positions from 1; the name is what follows `at`
  for (; at >= startLength && at > 0; --at)
    if (link[at - 1] == '/' && link.size() - at > shortest) break;
  std::string_view name = link.substr(at);
  name.remove_suffix(std::min(extension.size(), name.size()));
  if (name.starts_with(lead)) name.remove_prefix(lead.size());
  return std::string(name);
}

}  // namespace

std::vector<std::string> radioCxerizoPages(const Hosts& hosts) {
  return {hosts.http(HostKey::CxerizoSite, std::string(kFolder) + "radiocxerizo.htm")};
}

// One entry per distinct link into the podcast folder.
void listRadioCxerizo(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  const std::string start = ctx.hosts().http(HostKey::CxerizoSite, kFolder);
  const std::string page = ctx.page(0);
  // The count starts again from 0, so the list does too: entries and URLs
  // stay paired on a repeated pass.
  list.clear();
  walkFileLinks(page, start, [&](std::string_view link) {
    if (list.hasUrl(std::string(link))) return true;
    return ctx.addEntry(nameOf(link, start.size()), std::string(link));
  });
}

}  // namespace zelvarin
