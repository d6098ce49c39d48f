// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_discovery.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "feeds/feed_reader.h"
#include "text/text.h"
#include "text/web_address.h"

namespace zelvarin {
namespace {

// A page is handed to the parser a piece at a time, as the XML reader does.
constexpr std::size_t kPieceBytes = 64 * 1024;

// The blanks that part the words of an HTML attribute; the form feed counts among them.
constexpr std::string_view kAsciiBlanks = " \t\n\f\r";

// The view returned points into `text`. Text of blanks alone returns early, since the length
// worked out below needs a character that is no blank.
std::string_view trimmedBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kAsciiBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kAsciiBlanks) - first + 1);
}

// libxml2 hands over names and values in turn, name first, with a null name at the end, hence the
// step of two; a tag without attributes may bring no array at all. The view points into the
// parser's memory and lasts only as long as the callback, so whoever keeps the text must copy it.
std::optional<std::string_view> attribute(const xmlChar** attributes, std::string_view name) {
  if (!attributes) return std::nullopt;
  for (std::size_t i = 0; attributes[i]; i += 2) {
    if (!equalsIgnoringCase(reinterpret_cast<const char*>(attributes[i]), name)) continue;
    // An attribute written without a value has none.
    return attributes[i + 1] ? std::string_view(reinterpret_cast<const char*>(attributes[i + 1])) : "";
  }
  return std::nullopt;
}

// `rel` is a list of words, and each is compared whole: "feed ALTERNATE" holds the word,
// "alternates" does not.
bool holdsAlternate(std::string_view rel) {
  while (!rel.empty()) {
    const auto start = rel.find_first_not_of(kAsciiBlanks);
    if (start == std::string_view::npos) break;
    rel.remove_prefix(start);
    // The last word has no blank after it, so the search gives npos and the minimum makes that the
    // rest of the text.
    const auto end = std::min(rel.size(), rel.find_first_of(kAsciiBlanks));
    if (equalsIgnoringCase(rel.substr(0, end), "alternate")) return true;
    rel.remove_prefix(end);
  }
  return false;
}

// "Application/RSS+XML; charset=utf-8" is cut at the semicolon, trimmed and put in lower case
// before it is compared.
bool isFeedType(std::string_view type) {
  const std::string mediaType = lowerAscii(trimmedBlanks(type.substr(0, type.find(';'))));
  return mediaType == "application/rss+xml" || mediaType == "application/atom+xml";
}

// Works in two steps: the parser's callbacks gather hrefs as written, then `read` resolves them.
// Nothing clears `base_` and `found_`, so one reader serves one page.
class PageReader {
 public:
  std::vector<FeedLink> read(std::string_view page, std::string_view pageAddress) {
    htmlSAXHandler sax{};
    // The handlers for text, comments and end tags stay null: such content is parsed and dropped,
    // and no document tree is built.
    sax.startElement = onStart;
    // Set, so that the parser reports its complaints here and nowhere else.
    sax.initialized = XML_SAX2_MAGIC;
    sax.serror = [](void*, xmlErrorPtr) {};
    xmlInitParser();
    // `this` goes in as the parser's user data and comes back as the first argument of `onStart`.
    const std::unique_ptr<htmlParserCtxt, decltype(&htmlFreeParserCtxt)> parser(
        htmlCreatePushParserCtxt(&sax, this, nullptr, 0, nullptr, XML_CHAR_ENCODING_NONE), htmlFreeParserCtxt);
    if (!parser) return {};
    htmlCtxtUseOptions(parser.get(), HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                                         HTML_PARSE_NOIMPLIED);
    // The body runs at least once, so even an empty page gets the closing call. A page of 102400
    // bytes goes in as 65536 and then 36864, the second with the end flag set.
    do {
      const std::string_view piece = page.substr(0, kPieceBytes);
      page.remove_prefix(piece.size());
      htmlParseChunk(parser.get(), piece.data(), static_cast<int>(piece.size()), page.empty() ? 1 : 0);
    } while (!page.empty());

    // Resolved only after the whole parse, so that a base also counts for links written before it.
    // A base that gives no http(s) address leaves the page's own in force.
    const std::string base =
        base_ ? resolveHttpAddress(pageAddress, *base_).value_or(std::string(pageAddress)) : std::string(pageAddress);
    std::vector<FeedLink> links;
    for (Found& found : found_) {
      // Repeats are told by the resolved address, so a relative and an absolute href of the same
      // feed make one link, with the title of the first.
      auto address = resolveHttpAddress(base, found.href);
      if (!address || std::any_of(links.begin(), links.end(), [&](const FeedLink& l) { return l.address == *address; }))
        continue;
      links.push_back({std::move(*address), std::move(found.title)});
      if (links.size() == kMaxFeedLinks) break;
    }
    return links;
  }

 private:
  struct Found {
    std::string href;
    std::string title;
  };

  void start(std::string_view name, const xmlChar** attributes) {
    if (equalsIgnoringCase(name, "base")) {
      // The first base with an href is the document's.
      if (const auto href = attribute(attributes, "href"); href && !base_ && href->size() <= kFeedAddressBytes)
        base_ = std::string(*href);
      return;
    }
    // The cap of 256 bounds what a page can make the reader hold, yet leaves room for the repeats
    // and unusable addresses that `read` drops before it counts to 64.
    if (!equalsIgnoringCase(name, "link") || found_.size() >= kMaxFeedLinks * 4) return;
    const auto rel = attribute(attributes, "rel");
    const auto type = attribute(attributes, "type");
    const auto href = attribute(attributes, "href");
    // An attribute without a value passes the null tests as "" and is then turned down by the
    // word, type or blank test.
    if (!rel || !type || !href || !holdsAlternate(*rel) || !isFeedType(*type)) return;
    if (trimmedBlanks(*href).empty() || href->size() > kFeedAddressBytes) return;
    const std::string_view title = trimmedBlanks(attribute(attributes, "title").value_or(""));
    found_.push_back({std::string(*href), std::string(title.substr(0, kFeedTitleBytes))});
  }

  // The parser takes a plain function pointer, so this static function leads back to the object.
  static void onStart(void* self, const xmlChar* name, const xmlChar** attributes) {
    static_cast<PageReader*>(self)->start(reinterpret_cast<const char*>(name), attributes);
  }

  std::optional<std::string> base_;
  std::vector<Found> found_;
};

}  // namespace

std::vector<FeedLink> pageFeedLinks(std::string_view page, std::string_view pageAddress) {
  return PageReader().read(page, pageAddress);
}

}  // namespace zelvarin
