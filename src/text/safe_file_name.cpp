// SPDX-License-Identifier: GPL-3.0-or-later
// Safe file names from page text.

#include "text/safe_file_name.h"

#include "text/control_characters.h"
#include "text/paths.h"
#include "text/text.h"

namespace zelvarin {

std::string safeFileName(std::string_view name, std::size_t maxBytes) {
  std::string out;
  out.reserve(name.size());
  std::size_t kept = 0;  // bytes of whole characters that fit in maxBytes
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t length = validUtf8Length(name, at);
    const auto c = static_cast<unsigned char>(name[at]);
    // A byte that is no character, one no file name may hold or show, or a
    // second dot in a row (so never ".."), becomes "_".
    if (length == 0 || c == kSeparator || c == '\\' || controlOrBidiAt(name, at).length != 0 ||
        (c == '.' && !out.empty() && out.back() == '.'))
      out += '_';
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
