// Finding the next MP3 link in a page.

#include "listing/link_walk.h"

namespace zelvarin {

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
  const auto cut = link.substr(0, p + 1).find_last_of("\"'>=");
  if (cut != std::string_view::npos) link.remove_prefix(cut + 1);

  // The last "/" at position 5 (counting from 1) or later, before the last
  // character, starts the file name.
  if (link.size() >= 6) {
    const auto slash = link.substr(0, link.size() - 1).rfind('/');
    if (slash != std::string_view::npos && slash >= 4) fileName = link.substr(slash + 1);
  }
  return link;
}

}  // namespace zelvarin
