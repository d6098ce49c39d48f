// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_finding.h"

#include "feeds/feed_answer.h"
#include "feeds/feed_reader.h"

namespace zelvarin {
namespace {

// Where a fetched document was read from: after the redirects, when the
// source tells.
std::string readFrom(const Page& page, const std::string& asked) { return page.address.empty() ? asked : page.address; }

// The feed at `address` once fetched, when it is one.
std::optional<FoundFeed> asFeed(const Page& page, const std::string& address, std::size_t maxItems) {
  // Read against the address the document came from, after redirects, while the address kept below
  // is the one asked for unless `movedTo` is set.
  const FeedReading reading = readFeed(page.body, readFrom(page, address), maxItems);
  if (!reading.isFeed) return std::nullopt;
  FoundFeed found;
  found.address = page.movedTo.empty() ? address : page.movedTo;
  found.title = reading.title;
  found.audioItems = reading.items.size();
  return found;
}

}  // namespace

// Makes two fetches at most: the address given, then the first feed the page names. If that turns
// out to be another web page, the search ends there.
Result<FoundFeed> findFeed(PageSource& pages, const std::string& address, std::size_t maxItems) {
  const Result<Page> fetched = pages.fetch(address);
  if (!fetched) return Result<FoundFeed>::failure("cannot read " + address + ": " + fetched.error());
  const Page& page = *fetched;
  // Tested before the body is read, so the links of an error page are not followed.
  if (!isFeedAnswer(page.status)) return Result<FoundFeed>::failure("cannot read " + address + ": " + statusText(page));
  if (auto feed = asFeed(page, address, maxItems)) return Result<FoundFeed>::success(std::move(*feed));

  std::vector<FeedLink> links = pageFeedLinks(page.body, readFrom(page, address));
  if (links.empty())
    return Result<FoundFeed>::failure(address + " is neither an RSS or Atom feed nor a web page that names one");
  // Only the first link is tried. When it fails the call fails with its address in the message,
  // and the later links are not fetched.
  const std::string named = links.front().address;
  const Result<Page> fetchedLink = pages.fetch(named);
  // The status may be read only when the fetch succeeded; the message picks its reason by the same
  // test.
  if (!fetchedLink || !isFeedAnswer(fetchedLink->status))
    return Result<FoundFeed>::failure("the page names the feed " + named + ", which cannot be read: " +
                                      (fetchedLink ? statusText(*fetchedLink) : fetchedLink.error()));
  const Page& linked = *fetchedLink;
  auto feed = asFeed(linked, named, maxItems);
  if (!feed) {
    // `asFeed` gives no reason when it finds no feed, so the document is read once more for the
    // error text.
    const FeedReading reading = readFeed(linked.body, readFrom(linked, named), maxItems);
    return Result<FoundFeed>::failure("the page names the feed " + named +
                                      ", which is no RSS or Atom feed: " + reading.outcome.error());
  }
  feed->fromPage = true;
  // The empty list was turned away above, so there is a first link to step over.
  feed->otherFeeds.assign(links.begin() + 1, links.end());
  return Result<FoundFeed>::success(std::move(*feed));
}

}  // namespace zelvarin
