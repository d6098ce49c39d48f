#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/dates.h"
#include "app/hosts.h"
#include "app/services.h"
#include "app/station_table.h"

namespace zelvarin {

class MainView;

// The built-in ways to reach the broadcasters without a listing: the station
// buttons, the "TTT(&T)" web pages and the "RealAuxdio(&R)" programmes. Each
// ends in sendURL; nothing here downloads.

// What the station button Commandc(k) opens; empty for k outside 0..12.
std::string stationPageUrl(const Hosts& hosts, StationIndex k);

// "TTT(&T)": items hp(0) .. hp(17).
inline constexpr int kWebPageCount = 18;
std::string_view webPageCaption(int index);
std::string webPageUrl(const Hosts& hosts, int index);

// "RealAuxdio(&R)": items saishin(0) .. saishin(9). Items 1 to 7 carry a
// date in their caption, given them when the main window loads.
inline constexpr int kRealAudioCount = 10;
inline constexpr int kFirstDatedItem = 1;
inline constexpr int kDatedItemCount = 7;
// The fixed captions; empty for the dated items.
std::string_view realAudioCaption(int index);
// The dated captions: "CxRI " + dateWithDay of today, then one day further
// back in each, down to six days back.
std::array<std::string, kDatedItemCount> criDatedCaptions(const Date& today, const DayAbbreviations& days);
// What saishin(index) opens; a dated item reads its date back from its
// caption as it stands (from the sixth character on). Empty when the item
// has no address.
std::string realAudioUrl(const Hosts& hosts, int index, std::string_view caption);

// China Radio International's RealAudio archive address of a date text whose
// characters 1-4 are the year, 6-7 the month and 9-10 the day (the rest is
// ignored). Dates before 2004-03-09 lie on the old archive. Empty when those
// characters are no date.
std::string criRealAudioUrl(const Hosts& hosts, std::string_view dateText);

// Shows `url` in the URL line and hands it to the desktop's "open". What the
// desktop makes of it is not examined.
void sendURL(Desktop& desktop, MainView& view, const std::string& url);

// Enter in the URL line: the line is opened as it stands, whatever it holds;
// an empty line does nothing. A line starting with "-" would reach the
// desktop's opener as an option, so it is refused with a message instead.
void urlLineEnter(Desktop& desktop, Prompter& prompter, MainView& view, const std::string& line);

}  // namespace zelvarin
