// SPDX-License-Identifier: GPL-3.0-or-later
// The XML documents the program reads from outside (feeds, subscription
// lists), read with one streaming parser under one set of rules.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/result.h"

struct XML_ParserStruct;

namespace zelvarin {

// What a reader does with the document's elements and text, as they come.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  // `attributes` holds name, value, name, value, ..., then a null.
  virtual void start(std::string_view name, const char** attributes) = 0;
  virtual void end() {}
  virtual void text(std::string_view /*data*/) {}
};

// The value of attribute `name` in an element's `attributes` (as
// XmlHandler::start gets them); empty when it has none.
std::string_view xmlAttribute(const char** attributes, std::string_view name);

// `text` without the XML white space (blank, tab, CR, LF) around it.
std::string_view trimmedXmlSpace(std::string_view text);

// Reads a document with expat: its own encoding (UTF-8, UTF-16, ISO-8859-1,
// US-ASCII) and byte-order mark honoured, any other declared encoding
// refused by name, no entity declaration read (no document of ours needs
// one, and their expansion is what XML bombs are made of), elements nested
// at most `maxDepth` deep. The document is handed to the parser a piece at
// a time, so that it never copies all of it. With `namespaces`, an element
// in a namespace is named by its URI, a blank and its local name.
class XmlStream {
 public:
  XmlStream(XmlHandler& handler, bool namespaces, int maxDepth);
  ~XmlStream();
  XmlStream(const XmlStream&) = delete;
  XmlStream& operator=(const XmlStream&) = delete;

  // Reads `document` to its end or to a stop. Fails with the reason: what
  // stop() was given, or the parser's own ("mismatched tag at line 12").
  Result<> read(std::string_view document);

  // Ends the reading: as a failure with `reason` (the first reason given
  // counts), or as a success when the reader has what it wants.
  void stop(std::string reason);
  void finish();

  // How deep the element being read is: 1 for the root.
  int depth() const { return depth_; }

 private:
  static void onStart(void* self, const char* name, const char** attributes);
  static void onEnd(void* self, const char* name);
  static void onText(void* self, const char* data, int length);
  static void onEntityDeclaration(void* self, const char*, int, const char*, int, const char*, const char*, const char*,
                                  const char*);

  std::unique_ptr<XML_ParserStruct, void (*)(XML_ParserStruct*)> parser_;
  XmlHandler& handler_;
  int maxDepth_;
  int depth_ = 0;
  bool finished_ = false;
  std::string stopReason_;
  std::string unknownEncoding_;
};

}  // namespace zelvarin
