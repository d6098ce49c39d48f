// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "app/save_names.h"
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

// The item's texts that are kept: its dates, best first (RSS pubDate, Atom
// published, Atom updated, Dublin Core date), then its identities (RSS guid,
// Atom id) and its title.
enum Field {
  PubDate,
  Published,
  Updated,
  DcDate,
  kDateFields,
  Guid = kDateFields,
  AtomId,
  Title,
  kFields,
  NoField = kFields
};

// The most bytes kept of each field's text: one more than an identity may
// hold tells one that is too long, a few more than a title's cut lets it
// end on a whole character.
constexpr std::array<std::size_t, kFields> kFieldBytes = {kFeedDateBytes,     kFeedDateBytes,   kFeedDateBytes,
                                                          kFeedDateBytes,     kFeedIdBytes + 1, kFeedIdBytes + 1,
                                                          kFeedTitleBytes + 4};

bool isNamed(std::string_view name, std::string_view space, std::string_view local) {
  return name.size() == space.size() + local.size() && name.starts_with(space) && name.ends_with(local);
}

Field fieldNamed(std::string_view name) {
  if (name == "pubDate") return PubDate;
  if (isNamed(name, kAtom, "published")) return Published;
  if (isNamed(name, kAtom, "updated")) return Updated;
  if (isNamed(name, kDublinCore, "date")) return DcDate;
  if (name == "guid") return Guid;
  if (isNamed(name, kAtom, "id")) return AtomId;
  if (name == "title" || isNamed(name, kAtom, "title")) return Title;
  return NoField;
}

bool isItem(std::string_view name, bool atom) { return atom ? isNamed(name, kAtom, "entry") : name == "item"; }

// `text` cut to at most `bytes` bytes, never inside a character.
std::string wholeCharacters(std::string_view text, std::size_t bytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t length = std::max<std::size_t>(1, validUtf8Length(text, end));
    if (end + length > bytes) break;
    end += length;
  }
  return std::string(text.substr(0, end));
}

// A length attribute: decimal digits only, blanks around them allowed.
std::optional<std::int64_t> lengthOf(std::string_view text) {
  text = trimmedXmlSpace(text);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

bool isAtomEnclosureRel(std::string_view rel) {
  rel = trimmedXmlSpace(rel);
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
    out.title = std::string(trimmedXmlSpace(title_));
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
      enclosure(xmlAttribute(attributes, "url"), xmlAttribute(attributes, "type"), xmlAttribute(attributes, "length"));
    else if (isNamed(name, kAtom, "link") && isAtomEnclosureRel(xmlAttribute(attributes, "rel")))
      enclosure(xmlAttribute(attributes, "href"), xmlAttribute(attributes, "type"), xmlAttribute(attributes, "length"));
    else
      field_ = fieldNamed(name);
  }

  void end() override {
    if (itemDepth_ != 0 && stream_.depth() == itemDepth_) {
      itemDepth_ = 0;
      if (item_.enclosure) keepItem();
    }
    field_ = NoField;
    titleOpen_ = false;
  }

  void text(std::string_view data) override {
    if (titleOpen_) {
      title_.append(data.substr(0, kFeedTitleBytes - std::min(kFeedTitleBytes, title_.size())));
      return;
    }
    if (field_ == NoField) return;
    std::string& kept = item_.fields[field_];
    const std::size_t room = kFieldBytes[field_];
    // Leading white space is not kept, so it cannot use up the room.
    if (kept.empty()) data = data.substr(std::min(data.size(), data.find_first_not_of(" \t\r\n")));
    kept.append(data.substr(0, room - std::min(room, kept.size())));
  }

  // The item's first audio enclosure counts.
  void enclosure(std::string_view address, std::string_view type, std::string_view length) {
    // An empty address would name the feed itself.
    if (item_.enclosure || trimmedXmlSpace(address).empty() || address.size() > kFeedAddressBytes) return;
    auto resolved = resolveHttpAddress(feedAddress_, address);
    if (!resolved) return;
    const std::string_view fileName = addressFileName(*resolved);
    const bool audio = lowerAscii(trimmedXmlSpace(type)).starts_with("audio/") ||
                       std::any_of(kSavedExtensions.begin(), kSavedExtensions.end(),
                                   [fileName](std::string_view e) { return endsWithIgnoringCase(fileName, e); });
    if (!audio) return;
    item_.enclosure = std::move(*resolved);
    item_.type = wholeCharacters(trimmedXmlSpace(type), kFeedTypeBytes);
    item_.length = lengthOf(length);
  }

  void keepItem() {
    if (full()) return;
    FeedItem kept;
    kept.enclosure = std::move(*item_.enclosure);
    for (int field = 0; field < kDateFields && !kept.date; ++field) {
      const std::string& date = item_.fields[static_cast<std::size_t>(field)];
      if ((kept.date = readFeedDate(date))) kept.published = std::string(trimmedXmlSpace(date));
    }
    for (const Field field : {Guid, AtomId}) {
      const std::string_view id = trimmedXmlSpace(item_.fields[field]);
      if (kept.id.empty() && !id.empty() && id.size() <= kFeedIdBytes) kept.id = std::string(id);
    }
    if (kept.id.empty()) kept.id = kept.enclosure;
    kept.title = wholeCharacters(trimmedXmlSpace(item_.fields[Title]), kFeedTitleBytes);
    kept.type = std::move(item_.type);
    kept.length = item_.length;
    items_.push_back(std::move(kept));
    if (full()) stream_.finish();
  }

  struct OpenItem {
    std::optional<std::string> enclosure;
    std::string type;
    std::optional<std::int64_t> length;
    std::array<std::string, kFields> fields;
  };

  XmlStream stream_;
  std::string_view feedAddress_;
  std::size_t maxItems_;
  Root root_ = Root::Other;
  bool titleOpen_ = false;
  bool titleSeen_ = false;
  std::string title_;
  int itemDepth_ = 0;  // the open item's depth; 0 outside items
  Field field_ = NoField;
  OpenItem item_;
  std::vector<FeedItem> items_;
};

}  // namespace

FeedReading readFeed(std::string_view document, std::string_view feedAddress, std::size_t maxItems) {
  return FeedParser(feedAddress, maxItems).read(document);
}

}  // namespace zelvarin
