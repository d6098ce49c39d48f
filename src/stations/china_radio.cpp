// SPDX-License-Identifier: GPL-3.0-or-later
// China Radio International's lister (station 0).

#include <algorithm>
#include <array>

#include "stations/lister_tools.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {

// One scan: a page, the archive prefix its marker names, the extensions at
// the first of which a link ends (all four characters long), and the code
// of its entries.
struct Scan {
  std::size_t page;  // index into chinaRadioPages
  bool alternativePrefix;
  std::array<std::string_view, 2> ends;
  std::string_view code;
  bool topFolderOnly;  // clips in a sub-folder are not listed
};

// cri.htm is read once and scanned for both prefixes.
constexpr std::array<Scan, 6> kScans{{
    {0, false, {".mp3", ""}, "n-", false},
    {1, false, {".mp3", ""}, "c-", false},
    {2, false, {".wma", ".mp3"}, "i-", false},
    {2, true, {".wma", ".mp3"}, "i-", false},
    {3, false, {".mp3", ""}, "m-", false},
    {4, false, {".wmv", ""}, "v-", true},
}};

// The first occurrence of a needle at or after a start that never moves
// back; remembered, so that all the markers of a page cost one pass over it.
class NextFind {
 public:
  NextFind(std::string_view text, std::string_view needle) : text_(text), needle_(needle) {}
  std::size_t from(std::size_t start) {
    if (!searched_ || (at_ != std::string_view::npos && at_ < start)) {
      at_ = text_.find(needle_, start);
      searched_ = true;
    }
    return at_;
  }

 private:
  std::string_view text_, needle_;
  std::size_t at_ = std::string_view::npos;
  bool searched_ = false;
};

// Adds the new links of one scan; false when the URL list is full.
bool runScan(ListerContext& ctx, std::string_view page, const Scan& scan, std::string_view prefix) {
  const std::string marker = "href=\"" + std::string(prefix);
  std::vector<NextFind> ends;
  for (auto end : scan.ends)
    if (!end.empty()) ends.emplace_back(page, end);
  bool full = false;
  forEachMarker(page, marker, 10, [&](std::string_view fromMarker) {
    const std::size_t start = page.size() - fromMarker.size() + 6;  // where the prefix begins
    // The end is looked for after the prefix, so that a host that happens
    // to hold an extension cannot end a link inside its own prefix.
    std::size_t end = std::string_view::npos;
    for (auto& find : ends) end = std::min(end, find.from(start + prefix.size()));
    if (end == std::string_view::npos) return true;
    const std::string link(page.substr(start, end + 4 - start));
    const std::string_view path = std::string_view(link).substr(prefix.size(), link.size() - prefix.size() - 4);
    if (scan.topFolderOnly && path.find('/') != std::string_view::npos) return true;
    if (isKnownChinaLink(ctx.list(), link)) return true;
    full = !ctx.addEntry(std::string(scan.code) + std::string(path), link);
    return !full;
  });
  return !full;
}

}  // namespace

std::vector<std::string> chinaRadioPages(const Hosts& hosts) {
  return {hosts.http(HostKey::CriSite, "/radio/info.htm"), hosts.http(HostKey::CriSite, "/radio/china.htm"),
          hosts.http(HostKey::CriSite, "/radio/cri.htm"), hosts.http(HostKey::CriSite, "/radio/music.htm"),
          hosts.http(HostKey::CriSite, "/radio/video.htm")};
}

bool isKnownChinaLink(const EpisodeList& list, const std::string& link) { return list.hasUrl(link); }

void listChinaRadio(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  if (!list.empty()) return;
  list.count = 0;

  const std::string primary = ctx.hosts().url("mms", HostKey::CriMms, "/esperanto/");
  const std::string alternative = ctx.hosts().url("mms", HostKey::CriMmsAlt, "/esperanto/");
  std::string text;
  std::size_t fetched = ctx.pageCount();  // none yet
  for (const Scan& scan : kScans) {
    if (scan.page != fetched) {
      text = ctx.page(scan.page);
      fetched = scan.page;
    }
    if (!runScan(ctx, text, scan, scan.alternativePrefix ? alternative : primary)) return;
  }
}

}  // namespace zelvarin
