// SPDX-License-Identifier: GPL-3.0-or-later
// Subscription lists in OPML, as podcast programs import and export them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/result.h"

namespace zelvarin {

// One subscription: an outline with a feed address.
struct OpmlFeed {
  std::string text;     // the outline's text, else its title
  std::string address;  // its xmlUrl, as written
};

// The largest OPML document read, and the most of an outline's text and
// address kept (a longer address makes the outline no subscription).
inline constexpr std::size_t kMaxOpmlBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kOpmlTextBytes = 1024;
// The deepest outlines may nest, opml, body and the outlines together.
inline constexpr int kOpmlDepth = 64;

// The subscriptions of an OPML document, in its order, nested outlines
// included: each outline with a non-empty xmlUrl, whatever its type, except
// type="link" (a web page, not a feed); outlines without one are folders or
// notes and only their children count. Read under the feed reader's rules
// (XmlStream: the encodings it reads, no entity declarations, nesting up to
// kOpmlDepth). Fails with "not an OPML file: ..." for a document that is
// not XML, whose root is not opml, or that is larger than kMaxOpmlBytes.
Result<std::vector<OpmlFeed>> readOpml(std::string_view document);

// An OPML 2.0 document in UTF-8 with an XML declaration: one
// outline type="rss" per feed, its text and title the feed's text, xmlUrl
// its address, every attribute escaped.
std::string opmlDocument(const std::vector<OpmlFeed>& feeds);

}  // namespace zelvarin
