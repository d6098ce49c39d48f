// SPDX-License-Identifier: GPL-3.0-or-later
// Radio Verda's lister (station 7).

#include <algorithm>
#include <optional>

#include "stations/link_walk_pass.h"
#include "stations/listers.h"
#include "text/text.h"

namespace zelvarin {

namespace {

std::string twoDigits(std::string_view number) { return std::string(rightChars("00" + std::string(number), 2)); }

// The date of one link text, read after its last "(" as year, one
// separator, month "." day. An earlier "(" never counts, so
// "(2013.3.1) (ripeto" gives no date.
std::optional<std::string> dateOfPiece(std::string_view piece) {
  const auto open = piece.rfind('(');
  if (open == std::string_view::npos) return std::nullopt;
  piece.remove_prefix(open + 1);
  const std::string_view year = piece.substr(0, 4);
  piece.remove_prefix(std::min<std::size_t>(5, piece.size()));
  const auto dot = piece.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return std::string(year) + "-" + twoDigits(piece.substr(0, dot)) + "-" + twoDigits(piece.substr(dot + 1));
}

// Appends the dates of the page's link texts that end in ")", in page order,
// while the table has room.
void collectDates(std::string_view text, std::vector<std::string>& dates, std::size_t room) {
  constexpr std::string_view linkStart = "<a href=";
  constexpr std::string_view textEnd = ")</a";
  for (;;) {
    const auto start = text.find(linkStart);
    if (start == std::string_view::npos) return;
    text.remove_prefix(start);
    const auto end = text.find(textEnd);
    if (end == std::string_view::npos) return;
    const std::string_view piece = text.substr(0, end);
    text.remove_prefix(end + 3);  // on at the "a" of ")</a"
    if (auto date = dateOfPiece(piece); date && dates.size() < room) dates.push_back(std::move(*date));
  }
}

}  // namespace

std::vector<std::string> radioVerdaPages(const Hosts& hosts) {
  return {hosts.http(HostKey::VerdaSite, "/"), hosts.http(HostKey::VerdaSite, "/programoj/?currentPage=2"),
          hosts.http(HostKey::VerdaSite, "/programoj/?currentPage=3")};
}

// The k-th absolute MP3 link, counted over all pages, takes the k-th date.
void listRadioVerda(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  std::vector<std::string> dates;
  for (std::size_t i = 0; i < ctx.pageCount(); ++i) {
    const std::string page = ctx.page(i);
    collectDates(page, dates, static_cast<std::size_t>(list.urlSlots()));
    walkMp3Links(page, [&](std::string_view link, std::string_view) {
      if (link.empty() || link.find("//") == std::string_view::npos) return true;
      const auto slot = static_cast<std::size_t>(list.count);
      return ctx.addEntry(slot < dates.size() ? dates[slot] : std::string(), std::string(link));
    });
  }
}

}  // namespace zelvarin
