// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a station from the command line: its number or its key.
#pragma once

#include <string>

#include "app/result.h"
#include "app/station_table.h"

namespace zelvarin {

// A station that has broadcasts to download (1 to 12), named by its number
// or by its key as section FEEDS names it ("pola", "3zzz"; any letter
// case): station 0's are only ever opened remotely. For any other word, a
// failure that says what is wrong with it.
Result<StationIndex> downloadStationArgument(const std::string& word);

// Any station, 0 to 12, named by its number or its key in the same way.
Result<StationIndex> stationArgument(const std::string& word);

}  // namespace zelvarin
