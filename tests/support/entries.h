// SPDX-License-Identifier: GPL-3.0-or-later
// Station-list entries written as the window shows them, for the tests'
// tables: "prog*#" is the entry "prog", saved and then queued again.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry.h"
#include "app/save_names.h"
#include "app/shared_state.h"

namespace zelvarin::testing {

// The entry of station k that shows as `shown`, with the save name part its
// lister would give it.
inline Entry entryShown(StationIndex k, std::string_view shown) {
  Entry entry;
  for (; !shown.empty(); shown.remove_suffix(1)) {
    const char last = shown.back();
    if (last == '*')
      entry.marks.push_back(Mark::Saved);
    else if (last == '#')
      entry.marks.push_back(Mark::Queued);
    else if (last == '@')
      entry.marks.push_back(Mark::Downloading);
    else
      break;
  }
  std::reverse(entry.marks.begin(), entry.marks.end());
  entry.text = std::string(shown);
  entry.namePart = namePartFor(k, entry);
  return entry;
}

// Appends that entry to station k with its URL; its index.
inline int addShown(SharedState& state, StationIndex k, std::string_view shown, std::string url) {
  state.station(k).addEpisode(entryShown(k, shown), std::move(url));
  return state.station(k).size() - 1;
}

// Entry n of station k as the window shows it.
inline std::string shownEntry(const SharedState& state, StationIndex k, int n) {
  return shownText(state.station(k).entry(n));
}

// Every entry of the list as the window shows it.
inline std::vector<std::string> shownTexts(const EpisodeList& list) {
  std::vector<std::string> out;
  for (const Entry& entry : list.entries()) out.push_back(shownText(entry));
  return out;
}

}  // namespace zelvarin::testing
