// SPDX-License-Identifier: GPL-3.0-or-later
// A feed's items as a station's entries: texts and save names by its naming rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/station_table.h"
#include "feeds/feed_reader.h"
#include "text/dates.h"

namespace zelvarin {

// How a station writes the entries of its feed's items.
struct FeedNaming {
  NamingRule rule = NamingRule::Name;
  bool withDay = false;     // a date station that shows the day after the date
  std::string_view prefix;  // the station's save-name prefix
  const DayAbbreviations* days = nullptr;
};

// A feed item as a station list shows it.
struct FeedEntry {
  std::string text;      // the display text, no mark
  std::string namePart;  // what the save name is made of; "" for a station never saved
  std::string url;
  std::string extension;  // what its save name ends in
};

// What an enclosure is saved as: by its path's extension first, then by its
// type, ".mp3", ".ogg", ".opus" or ".m4a" (M4A and AAC); ".mp3" for any
// other audio, as every broadcast was saved before.
std::string_view savedExtensionOf(std::string_view address, std::string_view type);

// The file an address names, as a list shows it: its last path segment
// (the last one that is not empty, or the host, when the path ends in
// "/"), its percent escapes decoded where they give UTF-8 text that is no
// "/", "\" or control character, without blanks around it.
std::string shownFileName(std::string_view address);

// The entries of a feed's items by the station's naming rule:
// - a date station shows the item's date (with its day where the station
//   writes one), saved under that date; an item without a readable date
//   shows its file name without the extension, and is saved under it;
// - a name station shows the file name without its extension, saved under it;
// - a station never saved shows the whole file name.
// No text ends in a mark character. Each is saved with its enclosure's
// savedExtensionOf. Where an item would repeat an earlier
// entry's text or save file name, the second gets " (2)" after both, the
// third " (3)", and so on, so that every item shows and no download
// overwrites another's file.
std::vector<FeedEntry> feedEntries(const std::vector<FeedItem>& items, const FeedNaming& naming);

}  // namespace zelvarin
