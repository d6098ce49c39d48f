// SPDX-License-Identifier: GPL-3.0-or-later
// Where a control or bidirectional character stands in UTF-8 text.

#include "text/control_characters.h"

namespace zelvarin {

ControlAt controlOrBidiAt(std::string_view utf8, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[at + i]); };
  const auto continues = [&](std::size_t i) { return at + i < utf8.size() && (byte(i) & 0xC0) == 0x80; };
  ControlAt found;
  if (at >= utf8.size()) return found;
  // Every control and bidirectional character takes three bytes at most;
  // the lead bytes of longer sequences start none of them.
  if (byte(0) < 0x80) {
    found = {byte(0), 1};
  } else if (byte(0) >= 0xC2 && byte(0) <= 0xDF && continues(1)) {
    found = {static_cast<char32_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F)), 2};
  } else if (byte(0) >= 0xE0 && byte(0) <= 0xEF && continues(1) && continues(2)) {
    found = {static_cast<char32_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F)), 3};
  }
  // An overlong form names no character: it is no sequence here either.
  if (found.length == 0 || (found.length == 3 && found.code < 0x800) || !isControlOrBidi(found.code)) return {};
  return found;
}

}  // namespace zelvarin
