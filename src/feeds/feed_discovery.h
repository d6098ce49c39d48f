// SPDX-License-Identifier: GPL-3.0-or-later
// The feeds a web page names for itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelvarin {

// A feed a page names: a `<link rel="alternate">` of an RSS or Atom type.
struct FeedLink {
  std::string address;  // absolute http(s)
  std::string title;    // the link's title attribute, "" when it has none
};

// The most feed links taken from one page: far more than any page offers.
inline constexpr std::size_t kMaxFeedLinks = 64;

// The feeds an HTML page names, in the page's order, each once: every
// `<link>` whose rel holds "alternate" and whose type is
// application/rss+xml or application/atom+xml (letter case and parameters
// never counting), its href read against the page's first `<base href>`,
// itself read against `pageAddress`, or else against `pageAddress`. The
// page is read by libxml2's HTML parser as a browser would take it: comments,
// scripts and attributes are the parser's, never guessed at. A link whose
// href is empty, longer than kFeedAddressBytes or no http(s) address is
// passed over.
std::vector<FeedLink> pageFeedLinks(std::string_view page, std::string_view pageAddress);

}  // namespace zelvarin
