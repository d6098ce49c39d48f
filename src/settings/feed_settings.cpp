// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/feed_settings.h"

#include <algorithm>

#include "settings/ini_text.h"
#include "settings/settings_problems.h"
#include "text/text.h"
#include "text/web_address.h"

namespace zelvarin {
namespace {

// Reads the feeds section into one setting per station, and writes changes back into the same kind
// of text. Reading collects problems with section and key names first, then looks up each known
// station's key, so problems are listed in that order. Writing applies each change to the result
// of the one before, and a failure hands out no partly changed text. Both directions take their
// keys from feedKeyOf.
bool containsIgnoringCase(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& seen) { return equalsIgnoringCase(seen, name); });
}

bool isFeedKey(std::string_view key) {
  for (const StationIndex k : allStations())
    if (equalsIgnoringCase(feedKeyOf(k), key)) return true;
  return false;
}

}  // namespace

FeedSettings readFeedSettings(std::string_view iniText) {
  FeedSettings out;
  out.problems = misnamedSectionProblems(iniText, kFeedsSection);

  std::vector<std::string> unknown;
  // Copies of an unknown key that differ only in letter case give one problem, in the first
  // spelling.
  for (const std::string& key : iniKeys(iniText, kFeedsSection))
    if (!isFeedKey(key) && !containsIgnoringCase(unknown, key)) unknown.push_back(key);
  for (const std::string& key : unknown)
    out.problems.push_back(std::string(kFeedsSection) + ": unknown station key \"" + key + "\", ignored");

  for (const StationIndex k : allStations()) {
    const std::string key = feedKeyOf(k);
    const auto value = iniSetting(iniText, kFeedsSection, key, out.problems);
    // A value refused for a NUL inside it also ends here, its problem already added; the station
    // keeps its default feed.
    if (!value || value->empty()) continue;
    StationFeed& feed = out.stations[static_cast<std::size_t>(k)];
    if (equalsIgnoringCase(*value, "off")) {
      feed.kind = StationFeed::Kind::Off;
    } else if (isHttpAddress(*value)) {
      feed.kind = StationFeed::Kind::Feed;
      feed.address = *resolveHttpAddress({}, *value);
    } else {
      // The listener meant this station to read something other than its
      // built-in pages: falling back to them would reach hosts never asked for.
      feed.kind = StationFeed::Kind::Off;
      out.problems.push_back(std::string(kFeedsSection) + ": " + key + "=" + *value +
                             " is not an http or https address or off; the station is not read");
    }
  }
  return out;
}

Result<std::string> withFeedChanges(std::string_view iniText, const std::vector<FeedChange>& changes) {
  std::string text(iniText);
  for (const FeedChange& change : changes) {
    const std::string key = feedKeyOf(change.station);
    if (change.feed.kind == StationFeed::Kind::BuiltIn) {
      // iniRemove returns nothing when the key is absent: the text then stays as it is, and that
      // is no failure.
      if (auto removed = iniRemove(text, kFeedsSection, key)) text = std::move(*removed);
      continue;
    }
    const std::string value = change.feed.kind == StationFeed::Kind::Off ? "off" : change.feed.address;
    auto assigned = iniAssign(text, kFeedsSection, key, value);
    // iniAssign refuses line breaks but cuts a value at its first NUL, so without the second test
    // a shortened address would be saved as if it were whole.
    if (!assigned || value.find('\0') != std::string::npos)
      return Result<std::string>::failure(
          std::string("the address for ").append(key).append(" is not one line of text: ").append(value));
    text = std::move(*assigned);
  }
  return Result<std::string>::success(std::move(text));
}

}  // namespace zelvarin
