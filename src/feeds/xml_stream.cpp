// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/xml_stream.h"

#include <expat.h>

namespace zelvarin {
namespace {

// Given a whole document at once, the parser would first copy all of it
// into a buffer of its own: it is handed over a piece at a time.
constexpr std::size_t kPieceBytes = 64 * 1024;

// Element names as the parser reports them with namespaces: namespace URI,
// this separator, local name.
constexpr char kNamespaceSeparator = ' ';

}  // namespace

// The parser and its callbacks hold the address of this object, which is why it cannot be copied.
// The handler is kept by reference and must outlive the stream.
XmlStream::XmlStream(XmlHandler& handler, bool namespaces, int maxDepth)
    : parser_(namespaces ? XML_ParserCreateNS(nullptr, kNamespaceSeparator) : XML_ParserCreate(nullptr),
              XML_ParserFree),
      handler_(handler),
      maxDepth_(maxDepth) {
  XML_SetUserData(parser_.get(), this);
  XML_SetElementHandler(parser_.get(), onStart, onEnd);
  XML_SetCharacterDataHandler(parser_.get(), onText);
  XML_SetEntityDeclHandler(parser_.get(), onEntityDeclaration);
  // Expat asks here about an encoding it does not know itself. The name is kept for the message in
  // read(), and the error status makes the parse fail.
  XML_SetUnknownEncodingHandler(
      parser_.get(),
      [](void* self, const char* name, XML_Encoding*) {
        static_cast<XmlStream*>(self)->unknownEncoding_ = name ? name : "";
        return static_cast<int>(XML_STATUS_ERROR);
      },
      this);
}

XmlStream::~XmlStream() = default;

// Feeds the parser until the document ends or the status is no longer OK. A document of 150000
// bytes goes in as 65536, 65536 and 18928, the last marked final. The loop tests at its end, so an
// empty document still gets one final call and the parser can report it.
Result<> XmlStream::read(std::string_view document) {
  XML_Status status = XML_STATUS_OK;
  do {
    const std::string_view piece = document.substr(0, kPieceBytes);
    document.remove_prefix(piece.size());
    status = XML_Parse(parser_.get(), piece.data(), static_cast<int>(piece.size()), document.empty());
  } while (status == XML_STATUS_OK && !document.empty());
  // Stopping the parser also yields an error status, so the stream's own reason and finished_ are
  // looked at before the parser's error code.
  if (!stopReason_.empty()) return Result<>::failure(stopReason_);
  if (status == XML_STATUS_OK || finished_) return Result<>::success();
  const XML_Error error = XML_GetErrorCode(parser_.get());
  if (error == XML_ERROR_UNKNOWN_ENCODING && !unknownEncoding_.empty())
    return Result<>::failure("the encoding \"" + unknownEncoding_ +
                             "\" is not read (UTF-8, UTF-16, ISO-8859-1 and US-ASCII are)");
  return Result<>::failure(std::string(XML_ErrorString(error)) + " at line " +
                           std::to_string(XML_GetCurrentLineNumber(parser_.get())));
}

// The parser may still report what it has read after a stop: the first
// reason counts.
void XmlStream::stop(std::string reason) {
  if (!stopReason_.empty() || finished_) return;
  stopReason_ = std::move(reason);
  // XML_FALSE makes the stop final: the parser cannot be resumed.
  XML_StopParser(parser_.get(), XML_FALSE);
}

void XmlStream::finish() {
  if (!stopReason_.empty() || finished_) return;
  finished_ = true;
  XML_StopParser(parser_.get(), XML_FALSE);
}

void XmlStream::onStart(void* self, const char* name, const char** attributes) {
  auto& stream = *static_cast<XmlStream*>(self);
  // Counted before the handler runs, so the root sees depth 1. With a limit of 64, the 65th open
  // element stops the reading.
  if (++stream.depth_ > stream.maxDepth_) {
    stream.stop("elements nested deeper than " + std::to_string(stream.maxDepth_));
    return;
  }
  if (stream.stopReason_.empty() && !stream.finished_) stream.handler_.start(name, attributes);
}

void XmlStream::onEnd(void* self, const char*) {
  auto& stream = *static_cast<XmlStream*>(self);
  if (stream.stopReason_.empty() && !stream.finished_) stream.handler_.end();
  // Lowered only after the handler's end(), so an element's start and end see the same depth;
  // FeedParser relies on this to recognise the end of its open item.
  --stream.depth_;
}

void XmlStream::onText(void* self, const char* data, int length) {
  auto& stream = *static_cast<XmlStream*>(self);
  // The parser may deliver one stretch of text in several calls, so handlers have to append.
  if (stream.stopReason_.empty() && !stream.finished_)
    stream.handler_.text(std::string_view(data, static_cast<std::size_t>(length)));
}

void XmlStream::onEntityDeclaration(void* self, const char*, int, const char*, int, const char*, const char*,
                                    const char*, const char*) {
  // Stopping at the declaration comes before any use of the entity in the document's elements.
  static_cast<XmlStream*>(self)->stop("entity declarations are not read");
}

std::string_view xmlAttribute(const char** attributes, std::string_view name) {
  // Steps over name and value pairs up to the closing null. A missing attribute and an empty one
  // look the same to the caller.
  for (std::size_t i = 0; attributes[i] && attributes[i + 1]; i += 2)
    if (attributes[i] == name) return attributes[i + 1];
  return {};
}

std::string_view trimmedXmlSpace(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // A character other than white space exists here, so the search from the end finds one too.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace zelvarin
