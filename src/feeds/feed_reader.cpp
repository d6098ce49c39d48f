// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_reader.h"

#include <array>
#include <string>

#include "feeds/feed_date.h"
#include "feeds/xml_stream.h"
#include "text/text.h"
#include "text/web_address.h"

namespace zelvarin {
namespace {

// Element names as the parser reports them: namespace URI, a blank, local
// name; a name without a namespace is its local name.
constexpr std::string_view kAtom = "http://www.w3.org/2005/Atom ";
constexpr std::string_view kDublinCore = "http://purl.org/dc/elements/1.1/ ";

constexpr std::string_view kNotAFeed = "not a podcast feed: ";

// The item's dates, best first: RSS pubDate, Atom published, Atom updated,
// Dublin Core date.
enum DateField { PubDate, Published, Updated, DcDate, kDateFields, NoDate = kDateFields };

bool isNamed(std::string_view name, std::string_view space, std::string_view local) {
  return name.size() == space.size() + local.size() && name.starts_with(space) && name.ends_with(local);
}

DateField dateFieldNamed(std::string_view name) {
  if (name == "pubDate") return PubDate;
  if (isNamed(name, kAtom, "published")) return Published;
  if (isNamed(name, kAtom, "updated")) return Updated;
  if (isNamed(name, kDublinCore, "date")) return DcDate;
  return NoDate;
}

bool isItem(std::string_view name, bool atom) { return atom ? isNamed(name, kAtom, "entry") : name == "item"; }

std::string_view attribute(const char** attributes, std::string_view name) {
  for (std::size_t i = 0; attributes[i] && attributes[i + 1]; i += 2)
    if (attributes[i] == name) return attributes[i + 1];
  return {};
}

std::string_view trimmedSpace(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool isAtomEnclosureRel(std::string_view rel) {
  rel = trimmedSpace(rel);
  return equalsIgnoringCase(rel, "enclosure") || rel == "http://www.iana.org/assignments/relation/enclosure";
}

class FeedParser final : public XmlHandler {
 public:
  FeedParser(std::string_view feedAddress, std::size_t maxItems)
      : stream_(*this, true, kFeedDepth), feedAddress_(feedAddress), maxItems_(maxItems) {}

  FeedReading read(std::string_view document) {
    FeedReading out;
    if (maxItems_ == 0) return out;
    const Result<> read = stream_.read(document);
    out.title = std::string(trimmedSpace(title_));
    if (!read) {
      out.outcome = Result<>::failure(std::string(kNotAFeed) + read.error());
      return out;
    }
    out.isFeed = true;
    if (items_.empty()) out.outcome = Result<>::failure("the feed has no audio enclosures");
    out.items = std::move(items_);
    return out;
  }

 private:
  enum class Root { Other, Rss, Atom };

  bool full() const { return items_.size() >= maxItems_; }

  void start(std::string_view name, const char** attributes) override {
    const int depth = stream_.depth();
    titleOpen_ = false;
    if (depth == 1) {
      root_ = isNamed(name, kAtom, "feed") ? Root::Atom : name == "rss" ? Root::Rss : Root::Other;
      if (root_ == Root::Other) stream_.stop("the document is neither RSS nor Atom");
      return;
    }
    // The feed's own title: the channel's (RSS) or the feed's (Atom).
    const int titleDepth = root_ == Root::Atom ? 2 : 3;
    if (depth == titleDepth && itemDepth_ == 0 && !titleSeen_ &&
        (root_ == Root::Atom ? isNamed(name, kAtom, "title") : name == "title")) {
      titleOpen_ = titleSeen_ = true;
      return;
    }
    const bool atom = root_ == Root::Atom;
    if (itemDepth_ == 0) {
      if (isItem(name, atom)) {
        itemDepth_ = depth;
        item_ = {};
      }
      return;
    }
    if (depth != itemDepth_ + 1) return;
    if (name == "enclosure")
      enclosure(attribute(attributes, "url"), attribute(attributes, "type"));
    else if (isNamed(name, kAtom, "link") && isAtomEnclosureRel(attribute(attributes, "rel")))
      enclosure(attribute(attributes, "href"), attribute(attributes, "type"));
    else
      field_ = dateFieldNamed(name);
  }

  void end() override {
    if (itemDepth_ != 0 && stream_.depth() == itemDepth_) {
      itemDepth_ = 0;
      if (item_.enclosure) keepItem();
    }
    field_ = NoDate;
    titleOpen_ = false;
  }

  void text(std::string_view data) override {
    if (titleOpen_) {
      title_.append(data.substr(0, kFeedTitleBytes - std::min(kFeedTitleBytes, title_.size())));
      return;
    }
    if (field_ == NoDate) return;
    std::string& kept = item_.dates[field_];
    // Leading white space is not kept, so it cannot use up the room.
    if (kept.empty()) data = data.substr(std::min(data.size(), data.find_first_not_of(" \t\r\n")));
    kept.append(data.substr(0, kFeedDateBytes - std::min(kFeedDateBytes, kept.size())));
  }

  // The item's first audio enclosure counts.
  void enclosure(std::string_view address, std::string_view type) {
    // An empty address would name the feed itself.
    if (item_.enclosure || trimmedSpace(address).empty() || address.size() > kFeedAddressBytes) return;
    auto resolved = resolveHttpAddress(feedAddress_, address);
    if (!resolved) return;
    const bool audio = lowerAscii(trimmedSpace(type)).starts_with("audio/") ||
                       endsWithIgnoringCase(addressFileName(*resolved), ".mp3");
    if (audio) item_.enclosure = std::move(*resolved);
  }

  void keepItem() {
    if (full()) return;
    FeedItem kept{std::move(*item_.enclosure), std::nullopt};
    for (const std::string& date : item_.dates)
      if ((kept.date = readFeedDate(date))) break;
    items_.push_back(std::move(kept));
    if (full()) stream_.finish();
  }

  struct OpenItem {
    std::optional<std::string> enclosure;
    std::array<std::string, kDateFields> dates;
  };

  XmlStream stream_;
  std::string_view feedAddress_;
  std::size_t maxItems_;
  Root root_ = Root::Other;
  bool titleOpen_ = false;
  bool titleSeen_ = false;
  std::string title_;
  int itemDepth_ = 0;  // the open item's depth; 0 outside items
  DateField field_ = NoDate;
  OpenItem item_;
  std::vector<FeedItem> items_;
};

}  // namespace

FeedReading readFeed(std::string_view document, std::string_view feedAddress, std::size_t maxItems) {
  return FeedParser(feedAddress, maxItems).read(document);
}

}  // namespace zelvarin
