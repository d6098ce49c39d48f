#include "stations/lister_tools.h"

#include <algorithm>

#include "app/text.h"

namespace zelvarin {

void forEachMarker(std::string_view text, std::string_view marker, std::size_t advance,
                   const std::function<bool(std::string_view fromMarker)>& visit) {
  if (marker.empty()) return;
  std::size_t from = 0;
  for (auto p = text.find(marker); p != std::string_view::npos; p = text.find(marker, from)) {
    if (!visit(text.substr(p))) return;
    from = p + std::max<std::size_t>(advance, 1);
  }
}

bool hasEntryDated(const EpisodeList& list, std::string_view date) {
  const auto& texts = list.texts();
  return std::any_of(texts.begin(), texts.end(),
                     [date](const std::string& entry) { return leftChars(entry, 10) == date; });
}

}  // namespace zelvarin
