// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen stations and their rules, one row each.

#include "app/station_table.h"

#include "text/own_text.h"

namespace zelvarin {

namespace {
// Short names that let each row of the table fit on one line with its columns aligned.
constexpr bool yes = true;
constexpr bool no = false;
// Only the first row uses kNone, which goes with its yes under "opens remotely": a station that
// downloads nothing needs no save name.
constexpr NamingRule kNone = NamingRule::None;
constexpr NamingRule kDate = NamingRule::Date;
constexpr NamingRule kName = NamingRule::Name;
}  // namespace

// A row's position is its station index, so moving a row changes which station a constant such as
// state.station(2) means. The cells fill StationInfo by position, and five flags stand side by
// side, so two swapped ones still compile. A row too many is a compile error, but one too few
// leaves an empty last row. The prefix also yields the station's FEEDS key through feedKeyOf, so
// changing it changes that key. The array is a static constant, so references to it and its rows
// hold for the whole run.
const std::array<StationInfo, kStationCount>& stationTable() {
  // clang-format off
  static constexpr std::array<StationInfo, kStationCount> table{{
      // Columns in the order of StationInfo: name, caption, prefix, URL slots,
      // counts as filled, takes "#", in the queue, marks follow files, opens
      // remotely, naming rule, URL trimmed, dates with their day.
      {ownText("stations", "China Radio International"),  ownText("stations", "&China Radio Int. "), "cxri-",     501, yes, no,  no,  no,  yes, kNone, no,  no},
      {ownText("stations", "Polish Radio"),               ownText("stations", "&Pola Retradio"),     "pola-",     111, yes, yes, yes, yes, no,  kDate, no,  yes},
      {ownText("stations", "Radio 3ZZZ"),                 ownText("stations", "Radio 3&ZZZ"),        "3zzz-",     201, yes, yes, yes, yes, no,  kDate, no,  no},
      {ownText("stations", "Radio Boa Nova"),             ownText("stations", "Radio &Boa Nova"),    "boanova-",  201, yes, yes, yes, yes, no,  kName, no,  no},
      {ownText("stations", "Radio Vatikana"),             ownText("stations", "Radio &Vatikana"),    "vatikana-", 151, yes, yes, yes, yes, no,  kDate, no,  yes},
      {ownText("stations", "Radio Habana Cuba"),          ownText("stations", "R.H. &Kubo"),         "kubo-",     201, yes, yes, yes, yes, no,  kDate, yes, no},
      {ownText("stations", "Esperanta Retradio"),         ownText("stations", "Esp. Retradio"),      "esret-",    511, yes, yes, yes, yes, no,  kName, no,  no},
      {ownText("stations", "Radio Verda"),                ownText("stations", "Radio Verda"),        "verda-",    101, yes, yes, yes, yes, no,  kDate, no,  no},
      {ownText("stations", "Varsovia Vento"),             ownText("stations", "Varsovia Vento"),     "vento-",    101, yes, yes, yes, yes, no,  kDate, no,  no},
      {ownText("stations", "Radio Esperanto"),            ownText("stations", "Radio &Esperanto"),   "esp-",      101, yes, yes, yes, yes, no,  kName, no,  no},
      {ownText("stations", "Radio Aktiva"),               ownText("stations", "Radio Aktiva"),       "aktiva-",   101, yes, yes, no,  no,  no,  kName, no,  no},
      {ownText("stations", "Vocxoj el Japanio"),          ownText("stations", "Vocxoj el &Japanio"), "vej-",      101, no,  yes, no,  no,  no,  kName, no,  no},
      {ownText("stations", "Radio Cxerizo"),              ownText("stations", "Radio Cxerizo"),      "cxerizo-",  101, no,  yes, no,  no,  no,  kName, no,  no},
  }};
  // clang-format on
  return table;
}

// The range is checked by at(): StationIndex::of(13) throws std::out_of_range, and so does of(-1),
// since the cast turns it into a huge size_t.
const StationInfo& stationInfo(StationIndex k) { return stationTable().at(static_cast<std::size_t>(k)); }

}  // namespace zelvarin
