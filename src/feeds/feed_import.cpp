// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_import.h"

#include <array>
#include <utility>

#include "text/web_address.h"

namespace zelvarin {
namespace {

// The Esperanto letters with a diacritic in UTF-8, capital and small, and
// their x-system spelling.
constexpr std::array<std::pair<std::string_view, char>, 12> kHatted{{
    {"\xC4\x88", 'c'},
    {"\xC4\x89", 'c'},  // Ĉ ĉ
    {"\xC4\x9C", 'g'},
    {"\xC4\x9D", 'g'},  // Ĝ ĝ
    {"\xC4\xA4", 'h'},
    {"\xC4\xA5", 'h'},  // Ĥ ĥ
    {"\xC4\xB4", 'j'},
    {"\xC4\xB5", 'j'},  // Ĵ ĵ
    {"\xC5\x9C", 's'},
    {"\xC5\x9D", 's'},  // Ŝ ŝ
    {"\xC5\xAC", 'u'},
    {"\xC5\xAD", 'u'},  // Ŭ ŭ
}};

// A name as it is compared: small ASCII letters, no blanks, each Esperanto
// letter in the x-system.
std::string folded(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    bool hatted = false;
    for (const auto& [letter, base] : kHatted) {
      if (!text.starts_with(letter)) continue;
      out += base;
      out += 'x';
      text.remove_prefix(letter.size());
      hatted = true;
      break;
    }
    if (hatted) continue;
    const char c = text.front();
    text.remove_prefix(1);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

std::string withoutAccelerator(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

// The address as the settings hold it, for comparing.
std::string settled(const std::string& address) { return resolveHttpAddress({}, address).value_or(address); }

}  // namespace

std::optional<StationIndex> stationNamedBy(std::string_view text) {
  const std::string name = folded(text);
  if (name.empty()) return std::nullopt;
  for (const StationIndex k : allStations()) {
    const StationInfo& info = stationInfo(k);
    if (name == folded(feedKeyOf(k)) || name == folded(info.name) || name == folded(withoutAccelerator(info.caption)))
      return k;
  }
  return std::nullopt;
}

ImportPlan planImport(const std::vector<OpmlFeed>& feeds, const FeedSettings& current, bool replace) {
  ImportPlan plan;
  std::array<StationFeed, kStationCount> now = current.stations;
  for (const OpmlFeed& feed : feeds) {
    const std::string address = settled(feed.address);
    std::optional<StationIndex> station;
    for (const StationIndex k : allStations())
      if (now[k.slot()].kind == StationFeed::Kind::Feed && now[k.slot()].address == address) station = k;
    if (station) {
      plan.unchanged.push_back({*station, address});
      continue;
    }
    if (!isHttpAddress(address)) {
      plan.noAddress.push_back(feed);
      continue;
    }
    station = stationNamedBy(feed.text);
    if (!station) {
      plan.others.push_back(feed);
      continue;
    }
    StationFeed& reads = now[station->slot()];
    if (reads.kind == StationFeed::Kind::Feed && !replace) {
      plan.kept.push_back({*station, reads.address, address});
      continue;
    }
    reads = {StationFeed::Kind::Feed, address};
    plan.set.push_back({*station, address});
  }
  return plan;
}

}  // namespace zelvarin
