// SPDX-License-Identifier: GPL-3.0-or-later
// A station's feed found from an address the listener gives: the feed's
// own, or a web page that names it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/result.h"
#include "app/services.h"
#include "feeds/feed_discovery.h"

namespace zelvarin {

struct FoundFeed {
  std::string address;  // the feed's address, as it is to be stored
  std::string title;    // the feed's own title
  std::size_t audioItems = 0;
  // When a web page was given: the feeds it names after the one taken.
  std::vector<FeedLink> otherFeeds;
  bool fromPage = false;
};

// Reads `address` (an http or https address) through `pages`. A feed (RSS
// or Atom) is taken as given, or at its new address when it has moved for
// good; a web page, for the first feed it names (pageFeedLinks), read in
// turn, against the address the page came from after redirects. Counts the
// feed's audio items up to `maxItems`. Fails, saying what it read, when a
// fetch fails, when the answer is neither a feed nor a page that names one,
// or when what the page names is no feed.
Result<FoundFeed> findFeed(PageSource& pages, const std::string& address, std::size_t maxItems);

}  // namespace zelvarin
