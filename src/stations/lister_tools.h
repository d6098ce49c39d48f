#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "app/episode_list.h"

namespace zelvarin {

// Small steps that several station listers take the same way.

// Walks the occurrences of `marker` in `text`: each visit gets the text
// from the marker to the end of `text`; the next search starts `advance`
// characters after the marker's first character (at least one). `visit`
// returns false to end the walk.
void forEachMarker(std::string_view text, std::string_view marker, std::size_t advance,
                   const std::function<bool(std::string_view fromMarker)>& visit);

// A name or date taken from page text, with the mark characters ("*", "#",
// "@") at its end made "_": an entry built on it then ends in a mark only
// where the program put one, and never reads as saved, queued or under way.
std::string unmarkedName(std::string_view name);

// True when an entry of `list` has `date` as its first ten characters (the
// duplicate test of the listers whose entries start with their date).
bool hasEntryDated(const EpisodeList& list, std::string_view date);

}  // namespace zelvarin
