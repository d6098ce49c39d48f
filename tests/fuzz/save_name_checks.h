#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/paths.h"
#include "fuzz_input.h"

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

// A file name of its own: not empty, no separator, no "..", at most 255
// bytes, well-formed UTF-8.
inline void checkFileName(std::string_view name) {
  FUZZ_CHECK(!name.empty() && name.size() <= 255);
  FUZZ_CHECK(name.find(kSeparator) == std::string_view::npos);
  FUZZ_CHECK(name.find("..") == std::string_view::npos);
  FUZZ_CHECK(name != ".");
  FUZZ_CHECK(isUtf8(name));
}

// `path` names a file directly inside `folder`.
inline void checkDirectlyIn(std::string_view path, std::string_view folder) {
  const std::string inside = withTrailingSeparator(folder);
  FUZZ_CHECK(path.starts_with(inside));
  checkFileName(path.substr(inside.size()));
}

}  // namespace zelvarin::fuzz
