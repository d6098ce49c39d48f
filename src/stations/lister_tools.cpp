// Small steps that several station listers take the same way.

#include "stations/lister_tools.h"

#include <algorithm>

#include "app/entry_marks.h"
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

std::string unmarkedName(std::string_view name) {
  std::string out(name);
  for (std::size_t n = out.size(); n > 0 && markOf(std::string_view(out).substr(0, n)) != EntryMark::None; --n)
    out[n - 1] = '_';
  return out;
}

bool hasEntryDated(const EpisodeList& list, std::string_view date) {
  const auto& texts = list.texts();
  return std::any_of(texts.begin(), texts.end(),
                     [date](const std::string& entry) { return leftChars(entry, 10) == date; });
}

}  // namespace zelvarin
