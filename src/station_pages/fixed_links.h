// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in links to the broadcasters, usable without a listing: the
// station buttons' pages, the "TTT(&T)" web pages and the "RealAuxdio(&R)"
// programmes. The window hands each to sendURL; nothing here downloads.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/hosts.h"
#include "app/station_table.h"
#include "text/dates.h"
#include "text/own_text.h"

namespace zelvarin {

// The translations' context of the captions below.
inline constexpr const char* kLinkTexts = "station_pages";

// What `station`'s button opens; empty for a station outside 0..12.
std::string stationPageUrl(const Hosts& hosts, StationIndex station);

// "TTT(&T)": its items 0 .. 17.
inline constexpr int kWebPageCount = 18;
std::string_view webPageCaption(int index);
std::string webPageUrl(const Hosts& hosts, int index);

// "RealAuxdio(&R)": its items 0 .. 9. Items 1 to 7 carry a
// date in their caption, given them when the main window loads.
inline constexpr int kRealAudioCount = 10;
inline constexpr int kFirstDatedItem = 1;
inline constexpr int kDatedItemCount = 7;
// The fixed captions; empty for the dated items.
std::string_view realAudioCaption(int index);
// The dated captions: "CxRI " (as `texts` give it) + dateWithDay of today,
// then one day further back in each, down to six days back.
std::array<std::string, kDatedItemCount> criDatedCaptions(const Date& today, const DayAbbreviations& days,
                                                          const Texts& texts = untranslatedTexts());
// What "RealAuxdio(&R)" item `index` opens; a dated item reads its date back from its
// caption as written, untranslated (from the sixth character on). Empty when the item
// has no address.
std::string realAudioUrl(const Hosts& hosts, int index, std::string_view caption);

// China Radio International's RealAudio archive address of a date text whose
// characters 1-4 are the year, 6-7 the month and 9-10 the day (the rest is
// ignored). Dates before 2004-03-09 lie on the old archive. Empty when those
// characters are no date.
std::string criRealAudioUrl(const Hosts& hosts, std::string_view dateText);

}  // namespace zelvarin
