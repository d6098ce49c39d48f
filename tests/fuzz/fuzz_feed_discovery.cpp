// SPDX-License-Identifier: GPL-3.0-or-later
// The feeds a web page names, over any page.
// Input: the page; after a part separator, the page's address (a built-in
// one when empty).

#include <set>
#include <string>

#include "feeds/feed_discovery.h"
#include "feeds/feed_reader.h"
#include "fuzz_input.h"
#include "text/text.h"
#include "text/web_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvarin;
  using namespace zelvarin::fuzz;
  const auto parts = splitInput(data, size);
  const std::string_view page = part(parts, 0);
  const std::string_view address = part(parts, 1).empty() ? "https://radio.test/podkasto/" : part(parts, 1);

  const std::vector<FeedLink> links = pageFeedLinks(page, address);
  FUZZ_CHECK(links.size() <= kMaxFeedLinks);
  // Only a link element names a feed.
  if (lowerAscii(page).find("link") == std::string::npos) FUZZ_CHECK(links.empty());
  std::set<std::string> seen;
  for (const FeedLink& link : links) {
    FUZZ_CHECK(isHttpAddress(link.address));
    // An address read back is the same: it is in its final form.
    FUZZ_CHECK(resolveHttpAddress({}, link.address) == link.address);
    FUZZ_CHECK(seen.insert(link.address).second);
    FUZZ_CHECK(link.title.size() <= kFeedTitleBytes);
    FUZZ_CHECK(link.title.empty() || (link.title.front() != ' ' && link.title.back() != ' '));
  }
  return 0;
}
