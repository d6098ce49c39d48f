// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the next MP3 link in a page.

#include "stations/link_walk.h"

namespace zelvarin {
namespace {

// A character before which a link cannot reach; tested one by one, which is
// several times quicker than find_last_of over the four.
bool isDelimiter(char c) { return c == '"' || c == '\'' || c == '>' || c == '='; }

}  // namespace

std::string_view nextMp3Link(std::string_view& text, std::string_view& fileName) {
  constexpr std::string_view extension = ".mp3";
  fileName = {};
  const auto p = text.find(extension);
  if (p == std::string_view::npos) {
    text = {};
    return {};
  }
  std::string_view link = text.substr(0, p + extension.size());
  text.remove_prefix(p + extension.size());

  // Back from the "." of ".mp3" to the nearest delimiter.
  for (std::size_t i = p + 1; i-- > 0;)
    if (isDelimiter(link[i])) {
      link.remove_prefix(i + 1);
      break;
    }

  // The last "/" at position 5 (counting from 1) or later, before the last
  // character, starts the file name.
  if (link.size() >= 6) {
    const auto slash = link.substr(0, link.size() - 1).rfind('/');
    if (slash != std::string_view::npos && slash >= 4) fileName = link.substr(slash + 1);
  }
  return link;
}

}  // namespace zelvarin
