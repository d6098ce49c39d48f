// SPDX-License-Identifier: GPL-3.0-or-later
// Radio Esperanto's lister (station 9).

#include "stations/link_walk_pass.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {

// The file name is the text after the link's last "/" at the fourth
// character or later; empty when there is none.
std::string_view fileNameOf(std::string_view link) {
  const auto slash = link.rfind('/');
  return slash != std::string_view::npos && slash >= 3 ? link.substr(slash + 1) : std::string_view();
}

// Any earlier link that ends with this file name, whatever its folder or
// host, lists the same file.
bool fileListed(const EpisodeList& list, std::string_view fileName) {
  for (int i = 0; i < list.count; ++i)
    if (std::string_view(list.url(i)).ends_with(fileName)) return true;
  return false;
}

}  // namespace

std::vector<std::string> radioEsperantoPages(const Hosts& hosts) { return {hosts.http(HostKey::EsperantoFeed, "/")}; }

// One entry per MP3 file, named by its file name without ".mp3".
void listRadioEsperanto(ListerContext& ctx) {
  constexpr std::string_view extension = ".mp3";
  EpisodeList& list = ctx.list();
  const std::string page = ctx.page(0);
  walkMp3Links(page, [&](std::string_view link, std::string_view) {
    if (!link.ends_with(extension)) return true;
    const std::string_view fileName = fileNameOf(link);
    if (fileName.empty() || fileListed(list, fileName)) return true;
    return ctx.addEntry(fileName.substr(0, fileName.size() - extension.size()), std::string(link));
  });
}

}  // namespace zelvarin
