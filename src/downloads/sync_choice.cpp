// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing what a sync downloads on one station.

#include "downloads/sync_choice.h"

#include <algorithm>
#include <optional>

#include "text/dates.h"
#include "text/text.h"

namespace zelvarin {
namespace {

// The day an entry was broadcast: the lister's, else the date a date
// station names its file by.
std::optional<Date> dateOf(StationIndex k, const Entry& entry) {
  if (entry.date) return entry.date;
  if (stationInfo(k).naming == NamingRule::Date) return parseDate(leftChars(entry.namePart, 10));
  return std::nullopt;
}

int dayNumber(const Date& date) { return (date.year * 12 + date.month) * 31 + date.day; }

// The entries newest first: by date where all have one, then by place.
std::vector<int> newestFirst(StationIndex k, const EpisodeList& list) {
  std::vector<std::optional<Date>> dates;
  for (const Entry& entry : list.entries()) dates.push_back(dateOf(k, entry));
  const bool dated = std::all_of(dates.begin(), dates.end(), [](const auto& d) { return d.has_value(); });
  std::vector<int> out(static_cast<std::size_t>(list.size()));
  for (int n = 0; n < list.size(); ++n) out[static_cast<std::size_t>(n)] = n;
  if (dated)
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
      return dayNumber(*dates[static_cast<std::size_t>(a)]) > dayNumber(*dates[static_cast<std::size_t>(b)]);
    });
  return out;
}

// The entries newer than the newest saved one, newest first; only the
// newest entry when none is saved.
std::vector<int> newerThanSaved(const EpisodeList& list, const std::vector<int>& newestFirst) {
  std::vector<int> chosen;
  for (int n : newestFirst) {
    if (list.entry(n).endsIn(Mark::Saved)) return chosen;
    chosen.push_back(n);
  }
  chosen.resize(std::min<std::size_t>(chosen.size(), 1));
  return chosen;
}

// The newest `most` of `fresh` (newest first), oldest first, so that a
// sync broken off leaves no gap before its newest saved entry.
std::vector<int> downloadOrder(const std::vector<int>& fresh, int most) {
  std::vector<int> out(fresh.begin(), fresh.begin() + std::clamp<std::ptrdiff_t>(most, 0, std::ssize(fresh)));
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<int> entriesToSync(const SharedState& state, StationIndex k, int most) {
  const EpisodeList& list = state.station(k);
  if (stationInfo(k).opensRemotely || most <= 0 || list.empty()) return {};
  return downloadOrder(newerThanSaved(list, newestFirst(k, list)), most);
}

FeedSyncChoice feedEntriesToSync(const SharedState& state, StationIndex k, int most, bool known,
                                 const std::set<std::string>& had) {
  const EpisodeList& list = state.station(k);
  FeedSyncChoice out;
  if (stationInfo(k).opensRemotely || list.empty()) return out;
  const std::vector<int> order = newestFirst(k, list);
  if (known) {
    for (int n : order) {
      const Entry& entry = list.entry(n);
      if (!entry.endsIn(Mark::Saved) && !(entry.feed && had.contains(entry.feed->id))) out.fresh.push_back(n);
    }
  } else {
    out.fresh = newerThanSaved(list, order);
    for (int n : order)
      if (std::find(out.fresh.begin(), out.fresh.end(), n) == out.fresh.end()) out.heard.push_back(n);
  }
  out.fetch = downloadOrder(out.fresh, most);
  return out;
}

}  // namespace zelvarin
