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

}  // namespace

std::vector<int> entriesToSync(const SharedState& state, StationIndex k, int most) {
  const StationInfo& info = stationInfo(k);
  const EpisodeList& list = state.station(k);
  if (info.opensRemotely || most <= 0 || list.empty()) return {};

  // The entries newest first: by date where all have one, then by place.
  std::vector<std::optional<Date>> dates;
  for (const Entry& entry : list.entries()) dates.push_back(dateOf(k, entry));
  const bool dated = std::all_of(dates.begin(), dates.end(), [](const auto& d) { return d.has_value(); });
  std::vector<int> newestFirst(static_cast<std::size_t>(list.size()));
  for (int n = 0; n < list.size(); ++n) newestFirst[static_cast<std::size_t>(n)] = n;
  if (dated)
    std::stable_sort(newestFirst.begin(), newestFirst.end(), [&](int a, int b) {
      return dayNumber(*dates[static_cast<std::size_t>(a)]) > dayNumber(*dates[static_cast<std::size_t>(b)]);
    });

  std::vector<int> chosen;
  for (int n : newestFirst) {
    if (list.entry(n).endsIn(Mark::Saved)) break;
    chosen.push_back(n);
  }
  const bool anySaved = static_cast<int>(chosen.size()) < list.size();
  if (!anySaved) chosen.resize(1);
  if (static_cast<int>(chosen.size()) > most) chosen.resize(static_cast<std::size_t>(most));
  std::reverse(chosen.begin(), chosen.end());
  return chosen;
}

}  // namespace zelvarin
