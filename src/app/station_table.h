// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen stations and the rules that differ between them.
#pragma once

#include <array>
#include <string_view>

namespace zelvarin {

using StationIndex = int;
inline constexpr int kStationCount = 13;
// The translations' context of the station buttons' captions.
inline constexpr const char* kStationTexts = "stations";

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

// The row of station k (0 to 12).
const StationInfo& stationInfo(StationIndex k);

}  // namespace zelvarin
