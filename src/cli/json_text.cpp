// JSON strings for zelvarin-cli list --json.

#include "cli/json_text.h"

namespace zelvarin {

std::string jsonString(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(utf8.size() + 2);
  const auto escaped = [&out](unsigned char low) {
    out += "\\u00";
    out += kHex[low >> 4];
    out += kHex[low & 0xf];
  };
  out += '"';
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    const auto byte = static_cast<unsigned char>(c);
    // A C1 control (U+0080 to U+009F, C2 80 to C2 9F in UTF-8) as well:
    // some terminals act on them as they do on ESC sequences.
    if (byte == 0xc2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9f &&
        static_cast<unsigned char>(utf8[i + 1]) >= 0x80) {
      escaped(static_cast<unsigned char>(utf8[++i]));
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // DEL as well: JSON allows it bare, but a terminal need not see it.
        if (byte < 0x20 || byte == 0x7f)
          escaped(byte);
        else
          out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace zelvarin
