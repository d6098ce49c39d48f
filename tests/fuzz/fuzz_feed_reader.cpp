// SPDX-License-Identifier: GPL-3.0-or-later
// The feed reader and the entries its items give, over any document.
// Input: the document; after a part separator, the feed's own address (a
// built-in one when empty); after another, a byte that picks the most items
// kept.

#include <set>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/save_names.h"
#include "app/station_table.h"
#include "feeds/feed_entries.h"
#include "feeds/feed_reader.h"
#include "fuzz_input.h"
#include "save_name_checks.h"
#include "text/safe_file_name.h"
#include "text/web_address.h"

namespace zelvarin::fuzz {
namespace {

constexpr std::string_view kFeedAddress = "https://radio.test/podkasto/feed.xml";

// No C0 or C1 control character and no DEL.
bool hasNoControls(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return false;
  }
  return true;
}

void checkReading(const FeedReading& reading, std::size_t maxItems) {
  FUZZ_CHECK(reading.items.size() <= maxItems);
  if (reading.outcome.ok()) {
    FUZZ_CHECK(!reading.items.empty());
  } else {
    FUZZ_CHECK(reading.items.empty());
    FUZZ_CHECK(reading.outcome.error().starts_with("not a podcast feed: ") ||
               reading.outcome.error() == "the feed has no audio enclosures");
  }
  for (const FeedItem& item : reading.items) {
    FUZZ_CHECK(!item.enclosure.empty() && isHttpAddress(item.enclosure));
    // An address read back is the same address: it is written in its final form.
    FUZZ_CHECK(resolveHttpAddress({}, item.enclosure) == item.enclosure);
  }
}

void checkEntries(const std::vector<FeedItem>& items, const FeedNaming& naming) {
  const std::vector<FeedEntry> entries = feedEntries(items, naming);
  FUZZ_CHECK(entries.size() == items.size());
  std::set<std::string> texts, files;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const FeedEntry& entry = entries[i];
    FUZZ_CHECK(entry.url == items[i].enclosure);
    FUZZ_CHECK(!entry.text.empty() && isUtf8(entry.text) && hasNoControls(entry.text));
    FUZZ_CHECK(entryTextOf(entry.text) == entry.text);  // ends in no mark symbol
    FUZZ_CHECK(entry.text.front() != ' ' && entry.text.back() != ' ');
    FUZZ_CHECK(texts.insert(entry.text).second);
    FUZZ_CHECK(entry.namePart.empty() == (naming.rule == NamingRule::None));
    if (entry.namePart.empty()) continue;
    FUZZ_CHECK(entry.namePart.find(kSeparator) == std::string::npos);
    const std::string file = saveFileName(naming.prefix, entry.namePart, entry.extension);
    checkFileName(file);
    FUZZ_CHECK(files.insert(file).second);
  }
}

}  // namespace
}  // namespace zelvarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvarin;
  using namespace zelvarin::fuzz;
  const auto parts = splitInput(data, size);
  const std::string_view address = part(parts, 1).empty() ? kFeedAddress : part(parts, 1);
  const std::string_view limit = part(parts, 2);
  const std::size_t maxItems = limit.empty() ? 101 : 1 + static_cast<unsigned char>(limit.front()) % 16;

  const FeedReading reading = readFeed(part(parts, 0), address, maxItems);
  checkReading(reading, maxItems);

  const DayAbbreviations days = standardDayAbbreviations();
  for (const StationIndex k : allStations())
    for (bool withDay : {false, true})
      checkEntries(reading.items, FeedNaming{stationInfo(k).naming, withDay, stationInfo(k).prefix, &days});
  return 0;
}
