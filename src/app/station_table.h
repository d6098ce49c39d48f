// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen stations and the rules that differ between them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zelvarin {

inline constexpr int kStationCount = 13;
// The translations' context of the station buttons' captions.
inline constexpr const char* kStationTexts = "stations";

// A station's row in the station table, 0 to 12. A constant turns into one
// where a station is asked for (state.station(2)), checked against the table
// as the program is compiled; an int that is only known at run time does
// not, and must say so (StationIndex::of(k)), so that an entry's index never
// passes for a station's. It reads as an int wherever a table or a message
// wants one.
class StationIndex {
 public:
  constexpr StationIndex() = default;
  consteval StationIndex(int k) : k_(k) {
    if (k < 0 || k >= kStationCount) throw "a station index is 0 to 12";
  }
  // A station number known only at run time (a loop over a table, a
  // command-line word already checked): the caller vouches for it.
  static constexpr StationIndex of(int k) { return StationIndex(k, Unchecked{}); }

  constexpr operator int() const { return k_; }
  constexpr StationIndex& operator++() {
    ++k_;
    return *this;
  }
  // True for a row of the table.
  constexpr bool valid() const { return k_ >= 0 && k_ < kStationCount; }
  // The station's place in an array of kStationCount.
  constexpr std::size_t slot() const { return static_cast<std::size_t>(k_); }

 private:
  struct Unchecked {};
  constexpr StationIndex(int k, Unchecked) : k_(k) {}

  int k_ = 0;
};

// Every station, in table order: for (StationIndex k : allStations()).
constexpr std::array<StationIndex, kStationCount> allStations() {
  std::array<StationIndex, kStationCount> all{};
  for (int k = 0; k < kStationCount; ++k) all[static_cast<std::size_t>(k)] = StationIndex::of(k);
  return all;
}

// How an entry's text gives the name part of its save name.
enum class NamingRule {
  None,  // never saved: the station's entries are opened remotely
  Date,  // the first ten characters, the date yyyy-mm-dd
  Name,  // the whole display text, without its marks
};

struct StationInfo {
  std::string_view name;     // the broadcaster, a text of kStationTexts
  std::string_view caption;  // caption of its station button, a text of kStationTexts
  std::string_view prefix;   // start of its saved file names
  int urlSlots;              // fixed capacity of its URL list

  // Rules that hold for some stations only; each keeps its own range.
  bool countsAsFilled;    // a pass that fills none of these stations is an empty one
  bool takesQueueMark;    // the S and Space keys and "marku  # " act on its entries
  bool inDownloadQueue;   // the queue downloads its "#" entries after each download
  bool marksFollowFiles;  // its "*" marks follow the download folder (deleting, moving it)
  bool opensRemotely;     // every choice opens its address: nothing is downloaded
  NamingRule naming;
  bool trimsUrl;      // its URLs are read back without surrounding blanks
  bool showsWeekday;  // it writes its dates with the day after them, "2013-03-01(Ve)"
};

// The thirteen broadcasters, by station index.
const std::array<StationInfo, kStationCount>& stationTable();

// The row of `station` (0 to 12).
const StationInfo& stationInfo(StationIndex station);

}  // namespace zelvarin
