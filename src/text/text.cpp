// SPDX-License-Identifier: GPL-3.0-or-later
// Small text tools over the bytes of a page.

#include "text/text.h"

namespace zelvarin {

namespace {
// Works on the ASCII range alone, whatever the locale, so the bytes of UTF-8 sequences pass
// unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Equal sizes are also what makes b[i] valid in the loop over a.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  // The size test must stay first: with a longer suffix the subtraction would wrap around.
  return text.size() >= suffix.size() && equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower(c);
  return out;
}

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  // Some character is no blank here, so last is a real position: "  ab " has first 2 and last 3,
  // giving length 2.
  return std::string(text.substr(first, last - first + 1));
}

std::string_view leftChars(std::string_view text, std::size_t n) { return text.substr(0, n); }

std::string_view midChars(std::string_view text, std::size_t position, std::size_t n) {
  // Position 0 would wrap in position - 1, and a start past the end would make substr throw.
  if (position == 0 || position > text.size()) return {};
  return text.substr(position - 1, n);
}

std::string_view rightChars(std::string_view text, std::size_t n) {
  return n >= text.size() ? text : text.substr(text.size() - n);
}

char lastChar(std::string_view text) { return text.empty() ? '\0' : text.back(); }

// The caller keeps `at` below text.size(), since the first byte is read unchecked.
std::size_t validUtf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return 1;
  std::size_t length = 0;
  // Narrowed for four lead bytes: 0xE0 and 0xF0 would otherwise admit overlong forms, 0xED
  // surrogates, and 0xF4 code points past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length is tested before byte(1) is read, so a sequence cut off by the end of the text
  // gives 0 without reading past it.
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

}  // namespace zelvarin
