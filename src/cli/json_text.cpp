// SPDX-License-Identifier: GPL-3.0-or-later
// JSON strings for zelvarin-cli list --json.

#include "cli/json_text.h"

#include "text/control_characters.h"

namespace zelvarin {

std::string jsonString(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(utf8.size() + 2);
  out += '"';
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    switch (c) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      default:
        break;
    }
    // The rest of C0, DEL, C1 and the bidirectional controls as \u escapes:
    // JSON allows DEL, C1 and the bidirectional ones bare, but a terminal
    // acts on them or shows the text around them out of order.
    const ControlAt control = controlOrBidiAt(utf8, i);
    if (control.length == 0) {
      out += c;
      continue;
    }
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(control.code >> shift) & 0xf];
    i += control.length - 1;
  }
  out += '"';
  return out;
}

}  // namespace zelvarin
