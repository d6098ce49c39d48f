// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "text/paths.h"

// The rules every name a saved broadcast gets must keep, whatever page text
// it came from.

namespace zelvarin::fuzz {

// True when `text` is well-formed UTF-8 (no stray, overlong or surrogate
// sequences, nothing above U+10FFFF).
inline bool isUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > text.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

// True when `text` (well-formed UTF-8) holds no character that hides or
// disguises what is around it when shown: C0, DEL, C1 (U+0080 to U+009F) or
// a bidirectional embedding, override or isolate (U+202A to U+202E, U+2066
// to U+2069), found by their UTF-8 bytes.
inline bool showsAsItReads(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto at = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
    if (at(0) < 0x20 || at(0) == 0x7F) return false;
    if (at(0) == 0xC2 && at(1) >= 0x80 && at(1) <= 0x9F) return false;
    if (at(0) == 0xE2 && at(1) == 0x80 && at(2) >= 0xAA && at(2) <= 0xAE) return false;
    if (at(0) == 0xE2 && at(1) == 0x81 && at(2) >= 0xA6 && at(2) <= 0xA9) return false;
  }
  return true;
}

// A file name of its own: not empty, no separator, no "..", at most 255
// bytes, well-formed UTF-8, shown as it reads.
inline void checkFileName(std::string_view name) {
  FUZZ_CHECK(!name.empty() && name.size() <= 255);
  FUZZ_CHECK(name.find(kSeparator) == std::string_view::npos);
  FUZZ_CHECK(name.find("..") == std::string_view::npos);
  FUZZ_CHECK(name != ".");
  FUZZ_CHECK(isUtf8(name));
  FUZZ_CHECK(showsAsItReads(name));
}

// `path` names a file directly inside `folder`.
inline void checkDirectlyIn(std::string_view path, std::string_view folder) {
  const std::string inside = withTrailingSeparator(folder);
  FUZZ_CHECK(path.starts_with(inside));
  checkFileName(path.substr(inside.size()));
}

}  // namespace zelvarin::fuzz
