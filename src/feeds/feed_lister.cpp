// SPDX-License-Identifier: GPL-3.0-or-later
// The lister of a station that reads a current podcast feed (section FEEDS).

#include "feeds/feed_lister.h"

#include <string>

#include "app/entry.h"
#include "feeds/feed_answer.h"
#include "feeds/feed_entries.h"
#include "feeds/feed_reader.h"

namespace zelvarin {

void listFeed(ListerContext& ctx) {
  const std::optional<Page> page = ctx.fetched(0);
  if (!page) return;
  if (!page->movedTo.empty()) ctx.feedMoved(page->movedTo);
  // Addresses in the feed are read against the address it came from, after
  // its redirects, as a browser reads them.
  const std::string& address = page->address.empty() ? ctx.pageUrl(0) : page->address;
  if (!isFeedAnswer(page->status)) {
    ctx.tell(statusText(*page) + " (" + address + ")");
    return;
  }
  EpisodeList& list = ctx.list();
  const int room = list.urlSlots() - list.count;
  const FeedReading reading = readFeed(page->body, address, room > 0 ? static_cast<std::size_t>(room) : 0);
  if (!reading.outcome) {
    ctx.tell(reading.outcome.error() + " (" + address + ")");
    return;
  }
  const StationInfo& info = stationInfo(ctx.station());
  const FeedNaming naming{info.naming, info.showsWeekday, info.prefix, &ctx.dayAbbreviations()};
  const std::vector<FeedEntry> entries = feedEntries(reading.items, naming);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry entry;
    entry.text = entries[i].text;
    entry.namePart = entries[i].namePart;
    entry.extension = entries[i].extension;
    const FeedItem& item = reading.items[i];
    entry.date = item.date;
    entry.feed = FeedDetails{item.id, item.title, item.published, item.type, item.length};
    if (!ctx.addNamedEntry(std::move(entry), entries[i].url)) return;
  }
}

}  // namespace zelvarin
