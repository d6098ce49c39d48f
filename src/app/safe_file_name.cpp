// Safe file names from page text.

#include "app/safe_file_name.h"

#include "app/control_characters.h"
#include "app/paths.h"

namespace zelvarin {

namespace {
// Length of the valid UTF-8 sequence that starts at `text[at]`, 0 when the
// byte there starts none (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF or a cut sequence).
std::size_t validUtf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return 1;
  std::size_t length = 0;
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
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}
}  // namespace

std::string safeFileName(std::string_view name, std::size_t maxBytes) {
  std::string out;
  out.reserve(name.size());
  std::size_t kept = 0;  // bytes of whole characters that fit in maxBytes
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t length = validUtf8Length(name, at);
    const auto c = static_cast<unsigned char>(name[at]);
    if (length == 0 || c == kSeparator || c == '\\' || controlOrBidiAt(name, at).length != 0)
      out += '_';  // a byte that is no character, or one no file name may hold or show
    else if (c == '.' && !out.empty() && out.back() == '.')
      out += '_';  // never two dots in a row, so never ".."
    else
      out.append(name.substr(at, length));
    at += length == 0 ? 1 : length;
    if (out.size() <= maxBytes) kept = out.size();
  }
  out.resize(kept);
  if (out == ".") out = "_";
  return out;
}

}  // namespace zelvarin
