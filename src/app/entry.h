// SPDX-License-Identifier: GPL-3.0-or-later
// A station list's entry: what it says, where its address lies, the name it
// is saved under, and the marks the program has set on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/services.h"

namespace zelvarin {

enum class Mark {
  Saved,        // the broadcast's file is in the download folder
  Queued,       // the user put it in the download queue
  Downloading,  // its download is under way
};

// What a feed tells of its item beyond its enclosure's address and date.
struct FeedDetails {
  std::string id;                      // the item's identity in its feed (never empty)
  std::string title;                   // "" when the feed gives none
  std::string published;               // its date as the feed writes it; "" for none
  std::string type;                    // the enclosure's type as written; "" for none
  std::optional<std::int64_t> length;  // the enclosure's length as the feed gives it
};

struct Entry {
  std::string text;         // what the lister found; never ends in a mark's symbol
  int urlSlot = -1;         // the station's URL slot that holds its address
  std::string namePart;     // saved as the station's prefix + namePart + extension
  std::vector<Mark> marks;  // in the order they were set, repeats included
  // The day it was broadcast, where the lister read one apart from the text
  // (a feed's item); the date stations' texts start with theirs.
  std::optional<Date> date;
  // Only on an entry a feed's item gave.
  std::optional<FeedDetails> feed;
  // What the file it is saved as ends in: one of kSavedExtensions (a feed's
  // Ogg, Opus or M4A enclosure), else ".mp3".
  std::string extension = ".mp3";

  // The mark set last, which says what the entry is now; none when unmarked.
  std::optional<Mark> lastMark() const;
  bool endsIn(Mark mark) const { return lastMark() == mark; }

  // S: one more "queued", whatever the marks before it.
  void queue() { marks.push_back(Mark::Queued); }
  // Space: the last mark goes when it is "queued".
  void unqueue();
  // Its file is in the download folder: "saved" becomes its one mark, since
  // a saved broadcast needs no queueing.
  void markSaved() { marks = {Mark::Saved}; }
  // Its file is not there: every "saved" goes, the other marks stay in order.
  void unmarkSaved();
  // Leading and trailing blanks trimmed from the entry as the list shows it:
  // its marks follow its text, so the text loses trailing blanks only while
  // it has no mark.
  void trimBlanks();
};

// The entry as the station list and zelvarin-cli print it: its text, then
// "*" (saved), "#" (queued) or "@" (downloading) for each mark in order.
std::string shownText(const Entry& entry);

// Page text as an entry's text: the mark symbols at its end become "_", so
// that page text never shows as a mark where the entry is printed.
std::string entryTextOf(std::string_view pageText);

}  // namespace zelvarin
