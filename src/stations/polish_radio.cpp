#include "app/text.h"
#include "stations/listers.h"

namespace zelvarin {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::vector<std::string> polaRadioPages(const Hosts& hosts) { return {hosts.http(HostKey::FeedHub, "/retradio")}; }

void listPolaRadio(ListerContext& ctx) {
  EpisodeList& list = ctx.list();
  const std::string feed = ctx.page(0);
  const std::string addressStart = ctx.hosts().http(HostKey::FeedProxy, "/~r/retradio/");

  std::string_view text = feed;
  std::string previous;
  while (!text.empty()) {
    const auto start = text.find(addressStart);
    if (start == std::string_view::npos) return;
    text.remove_prefix(start);
    const auto quote = text.find('"');
    if (quote == std::string_view::npos) return;
    const std::string_view address = text.substr(0, quote);
    text.remove_prefix(quote + 1);
    if (!address.ends_with(".mp3")) continue;

    // The file name ends in day, separator, month, separator, year.
    const std::string_view s = leftChars(rightChars(address, 14), 10);
    if (s.empty() || !isDigit(s.front())) continue;
    std::string date =
        std::string(midChars(s, 7, 4)) + "-" + std::string(midChars(s, 4, 2)) + "-" + std::string(midChars(s, 1, 2));
    if (date != previous && !list.addEpisode(ctx.dateWithDay(date) + ctx.savedMark(date), std::string(address))) return;
    previous = std::move(date);
  }
}

}  // namespace zelvarin
