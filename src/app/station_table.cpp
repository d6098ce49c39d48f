// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen stations and their rules, one row each.

#include "app/station_table.h"

namespace zelvarin {

namespace {
constexpr bool yes = true;
constexpr bool no = false;
constexpr NamingRule kNone = NamingRule::None;
constexpr NamingRule kDate = NamingRule::Date;
constexpr NamingRule kName = NamingRule::Name;
}  // namespace

const std::array<StationInfo, kStationCount>& stationTable() {
  // clang-format off
  static constexpr std::array<StationInfo, kStationCount> table{{
      // Columns in the order of StationInfo: name, caption, prefix, URL slots,
      // counts as filled, takes "#", in the queue, marks follow files, opens
      // remotely, naming rule, URL trimmed, dates with their day.
      {"China Radio International",  "&China Radio Int. ", "cxri-",     501, yes, no,  no,  no,  yes, kNone, no,  no},
      {"Polish Radio",               "&Pola Retradio",     "pola-",     111, yes, yes, yes, yes, no,  kDate, no,  yes},
      {"Radio 3ZZZ",                 "Radio 3&ZZZ",        "3zzz-",     201, yes, yes, yes, yes, no,  kDate, no,  no},
      {"Radio Boa Nova",             "Radio &Boa Nova",    "boanova-",  201, yes, yes, yes, yes, no,  kName, no,  no},
      {"Radio Vatikana",             "Radio &Vatikana",    "vatikana-", 151, yes, yes, yes, yes, no,  kDate, no,  yes},
      {"Radio Habana Cuba",          "R.H. &Kubo",         "kubo-",     201, yes, yes, yes, yes, no,  kDate, yes, no},
      {"Esperanta Retradio",         "Esp. Retradio",      "esret-",    511, yes, yes, yes, yes, no,  kName, no,  no},
      {"Radio Verda",                "Radio Verda",        "verda-",    101, yes, yes, yes, yes, no,  kDate, no,  no},
      {"Varsovia Vento",             "Varsovia Vento",     "vento-",    101, yes, yes, yes, yes, no,  kDate, no,  no},
      {"Radio Esperanto",            "Radio &Esperanto",   "esp-",      101, yes, yes, yes, yes, no,  kName, no,  no},
      {"Radio Aktiva",               "Radio Aktiva",       "aktiva-",   101, yes, yes, no,  no,  no,  kName, no,  no},
      {"Vocxoj el Japanio",          "Vocxoj el &Japanio", "vej-",      101, no,  yes, no,  no,  no,  kName, no,  no},
      {"Radio Cxerizo",              "Radio Cxerizo",      "cxerizo-",  101, no,  yes, no,  no,  no,  kName, no,  no},
  }};
  // clang-format on
  return table;
}

const StationInfo& stationInfo(StationIndex k) { return stationTable().at(static_cast<std::size_t>(k)); }

}  // namespace zelvarin
