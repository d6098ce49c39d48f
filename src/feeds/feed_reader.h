// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a podcast feed document: its items with an audio enclosure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/result.h"
#include "app/services.h"

namespace zelvarin {

// One item of a podcast feed that has an audio enclosure.
struct FeedItem {
  std::string enclosure;     // the enclosure's absolute http(s) address
  std::optional<Date> date;  // the day the feed writes for the item, if readable
  // What tells the item apart from every other of its feed: the RSS guid or
  // the Atom id as written (blanks around it dropped), else the enclosure's
  // address.
  std::string id;
  std::string title;                   // the item's title, blanks around it dropped; "" for none
  std::string published;               // the text of the date read into `date` as written; "" for none
  std::string type;                    // the enclosure's type as written; "" for none
  std::optional<std::int64_t> length;  // the enclosure's length in bytes, when it gives one
};

struct FeedReading {
  Result<> outcome = Result<>::success();
  std::vector<FeedItem> items;  // in the feed's order
  // True when the document is RSS or Atom read without fault, audio
  // enclosures or none.
  bool isFeed = false;
  // The feed's own title (the RSS channel's, the Atom feed's), as written,
  // up to kFeedTitleBytes.
  std::string title;
};

// The most bytes of a date's text that are kept, and of an enclosure's
// address: a longer date reads as none, a longer address as no enclosure.
inline constexpr std::size_t kFeedDateBytes = 256;
inline constexpr std::size_t kFeedAddressBytes = 8192;
// An identity longer than an address is no identity (the enclosure's
// address stands for it); a title or a type is cut to whole characters.
inline constexpr std::size_t kFeedIdBytes = kFeedAddressBytes;
inline constexpr std::size_t kFeedTitleBytes = 1024;
inline constexpr std::size_t kFeedTypeBytes = 256;
// The deepest elements may nest: far more than any feed needs, and so few
// that the parser's record of each open element costs nothing.
inline constexpr int kFeedDepth = 64;

// Reads an RSS 2.0 or Atom feed fetched from `feedAddress` with a streaming
// XML parser: the items with an audio enclosure (an RSS `enclosure` or an
// Atom `link rel="enclosure"` whose type is audio/* or whose path ends in
// one of kSavedExtensions: ".mp3", ".ogg", ".opus", ".m4a"), at most `maxItems` of them; reading stops there. Relative
// addresses are read against `feedAddress`. The document's own encoding
// (UTF-8, UTF-16, ISO-8859-1, US-ASCII) and byte-order mark are honoured.
// Fails with "not a podcast feed: ..." for a document that is not XML (the
// parser's reason and line), that is neither RSS nor Atom, that declares
// an entity (no feed needs one, and their expansion is what XML bombs are
// made of), or whose elements nest deeper than kFeedDepth; and tells a feed
// without audio enclosures so.
FeedReading readFeed(std::string_view document, std::string_view feedAddress, std::size_t maxItems);

}  // namespace zelvarin
