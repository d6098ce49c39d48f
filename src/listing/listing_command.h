// SPDX-License-Identifier: GPL-3.0-or-later
// The listing command: one pass over the stations' listers, and what it tells a
// front end.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "app/station_table.h"
#include "listing/lister.h"

namespace zelvarin {

struct AppContext;
class MainView;

// Told the station of each lister as it starts and as it has ended (the
// terminal front end names the station in the messages that follow, and
// prints a station's lines as soon as its lister, and so every one before
// it, is done).
struct ListerEvents {
  std::function<void(StationIndex)> started;
  std::function<void(StationIndex)> finished;
  // A station's feed has moved for good to this address: told as its lister
  // ends, before `finished`. Where no front end takes it, the listing
  // command tells every moved feed in one message after the pass.
  std::function<void(StationIndex, const std::string&)> feedMoved{};
  // A lister told a failure (a page or a feed that could not be read), as
  // it ends, before `finished`.
  std::function<void(StationIndex)> failed{};
};

// The listing command ("Listu (&L)", click or Enter): one pass over every
// station; then the filled lists are opened for use, or, when stations 0 to
// 10 got nothing, the command is back as it was before. Does nothing while
// the button is disabled. Runs the given listers, in their order;
// runListingCommand (stations/listers.h) runs it over the program's own
// thirteen.
void runListingCommandWith(AppContext& app, MainView& view, std::span<const Lister> listers,
                           const ListerEvents& events = {});

// Asks for every lister's pages at once, then runs the listers one after
// another. False when the pass was cancelled (the program is ending): it
// then stops at once.
bool listAllStations(AppContext& app, std::span<const Lister> listers, const ListerEvents& events = {});

// Enables the URL box and every station list that has an entry.
void enableFilledLists(const AppContext& app, MainView& view);

}  // namespace zelvarin
