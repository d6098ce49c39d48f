// SPDX-License-Identifier: GPL-3.0-or-later
// Vocxoj el Japanio's lister (station 11).

#include "stations/file_link_walk.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {

constexpr std::string_view kExtension = ".mp3";

}  // namespace

std::vector<std::string> vocxojElJapanioPages(const Hosts& hosts) { return {hosts.http(HostKey::VejBlog, "/")}; }

// The blog links its files through two forms of address; the page is walked
// once for each, and each distinct link is one entry named by its file.
void listVocxojElJapanio(ListerContext& ctx) {
  const Hosts& hosts = ctx.hosts();
  EpisodeList& list = ctx.list();
  const std::string page = ctx.page(0);
  // The count starts again from 0, so the list does too: entries and URLs
  // stay paired on a repeated pass.
  list.clear();
  const std::string starts[] = {
      hosts.http(HostKey::BlogFiles1, "/getfile/"),
      hosts.http(HostKey::BlogService, "/getfile/" + hosts.host(HostKey::BlogFiles) + "/"),
  };
  for (const std::string& start : starts) {
    walkFileLinks(page, start, [&](std::string_view link) {
      if (list.hasUrl(std::string(link))) return true;
      const std::string_view fileName = link.substr(link.rfind('/') + 1);
      return ctx.addEntry(fileName.substr(0, fileName.size() - kExtension.size()), std::string(link));
    });
  }
}

}  // namespace zelvarin
