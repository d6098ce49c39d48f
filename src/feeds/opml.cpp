// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/opml.h"

#include "feeds/feed_reader.h"
#include "feeds/xml_stream.h"
#include "text/text.h"

namespace zelvarin {
namespace {

// Reads a subscription list into OpmlFeed records and writes such records out as a document.
// OpmlReader gets the elements from its XmlStream and collects a record for each outline that
// qualifies, while readOpml runs one reader per document. Writing needs no parser: opmlDocument
// joins fixed lines with attribute values passed through escaped.
constexpr std::string_view kNotOpml = "not an OPML file: ";

// The first `bytes` of a text, cut at a whole character.
std::string_view cut(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte left out, and it exists because the text is longer than `bytes`.
  // While it is a UTF-8 continuation byte, the cut would split a character: with a limit of 64 and
  // a two-byte character at 63 and 64, the cut moves back to 63.
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

class OpmlReader final : public XmlHandler {
 public:
  OpmlReader() : stream_(*this, false, kOpmlDepth) {}

  Result<std::vector<OpmlFeed>> read(std::string_view document) {
    if (document.size() > kMaxOpmlBytes)
      return Result<std::vector<OpmlFeed>>::failure(std::string(kNotOpml) + "larger than " +
                                                    std::to_string(kMaxOpmlBytes / (1024 * 1024)) + " MiB");
    const Result<> read = stream_.read(document);
    if (!read) return Result<std::vector<OpmlFeed>>::failure(std::string(kNotOpml) + read.error());
    return Result<std::vector<OpmlFeed>>::success(std::move(feeds_));
  }

 private:
  void start(std::string_view name, const char** attributes) override {
    if (stream_.depth() == 1) {
      // The name comes from the document and can be very long, so the message shows at most 64
      // bytes of it.
      if (name != "opml") stream_.stop("the document's root is <" + std::string(cut(name, 64)) + ">, not <opml>");
      return;
    }
    if (name != "outline") return;
    if (equalsIgnoringCase(trimmedXmlSpace(xmlAttribute(attributes, "type")), "link")) return;
    const std::string_view address = trimmedXmlSpace(xmlAttribute(attributes, "xmlUrl"));
    // Returning here drops only this outline. Its children arrive in start calls of their own, and
    // no nesting is remembered, so feeds inside folders are still found.
    if (address.empty() || address.size() > kFeedAddressBytes) return;
    std::string_view text = trimmedXmlSpace(xmlAttribute(attributes, "text"));
    if (text.empty()) text = trimmedXmlSpace(xmlAttribute(attributes, "title"));
    feeds_.push_back({std::string(cut(text, kOpmlTextBytes)), std::string(address)});
  }

  XmlStream stream_;
  std::vector<OpmlFeed> feeds_;
};

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      // A parser turns a literal tab or line break in an attribute value into a blank; written as
      // character references they survive being read back.
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

Result<std::vector<OpmlFeed>> readOpml(std::string_view document) { return OpmlReader().read(document); }

std::string opmlDocument(const std::vector<OpmlFeed>& feeds) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<opml version=\"2.0\">\n"
      "  <head>\n"
      "    <title>ZelVarin</title>\n"
      "  </head>\n"
      "  <body>\n";
  for (const OpmlFeed& feed : feeds) {
    const std::string text = escaped(feed.text);
    out.append("    <outline type=\"rss\" text=\"").append(text).append("\" title=\"").append(text);
    out.append("\" xmlUrl=\"").append(escaped(feed.address)).append("\"/>\n");
  }
  return out + "  </body>\n</opml>\n";
}

}  // namespace zelvarin
