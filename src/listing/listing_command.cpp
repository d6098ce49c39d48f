// SPDX-License-Identifier: GPL-3.0-or-later
// The listing command: one pass over the stations' listers.

#include "listing/listing_command.h"

#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/main_view.h"
#include "app/station_feeds.h"

namespace zelvarin {
namespace {

// Some stations alone do not make a pass worth keeping.
bool anyCountedStationFilled(const SharedState& state) {
  for (const StationIndex k : allStations())
    if (stationInfo(k).countsAsFilled && !state.station(k).empty()) return true;
  return false;
}

// While a pass runs, listingState says so and the pointer is the
// hourglass; every way out of the pass puts both back.
class ListingUnderWay {
 public:
  ListingUnderWay(SharedState& state, MainView& view) : state_(state), view_(view) {
    view_.setBusyPointer(true);
    state_.listingState = ListingState::Listing;
  }
  ~ListingUnderWay() {
    view_.setBusyPointer(false);
    state_.listingState = ListingState::Idle;
  }
  ListingUnderWay(const ListingUnderWay&) = delete;
  ListingUnderWay& operator=(const ListingUnderWay&) = delete;

 private:
  SharedState& state_;
  MainView& view_;
};

}  // namespace

void runListingCommandWith(AppContext& app, MainView& view, std::span<const Lister> listers,
                           const ListerEvents& events) {
  if (!view.listingAllowed()) return;
  view.listingStarted();
  {
    // The inner block ends the pass before the beep: by then the pointer and listingState are
    // back, and the queue marking opens in the idle state.
    const ListingUnderWay pass(app.state, view);
    std::string moved;  // one line for each moved feed, in station order
    // A copy, so the fallback below can be added without changing the caller's events. The
    // fallback holds a reference to moved, which lives until the block ends.
    ListerEvents told = events;
    if (!told.feedMoved)
      told.feedMoved = [&moved](StationIndex k, const std::string& address) {
        moved += (moved.empty() ? "" : "\n") + feedKeyOf(k) + ": " + feedMovedText(address);
      };
    // After a cancel neither the moved feeds are told nor the lists enabled; only the guard puts
    // its two things back.
    if (!listAllStations(app, listers, told)) return;
    if (!moved.empty()) app.prompter.message(moved);
    if (!anyCountedStationFilled(app.state)) {
      view.listingFoundNothing();
      return;
    }
    enableFilledLists(app, view);
    view.listingClosed();
  }
  view.beep();
  view.queueMarkingOpened();
}

bool listAllStations(AppContext& app, std::span<const Lister> listers, const ListerEvents& events) {
  std::vector<std::vector<std::string>> pagesOf;
  std::vector<std::string> all;
  for (const Lister& lister : listers) {
    // A lister without run or pages still gets an empty element, so that pagesOf[i] belongs to
    // listers[i] in the second loop.
    pagesOf.push_back(lister.run && lister.pages ? lister.pages(app.state.hosts) : std::vector<std::string>{});
    // Copied, since the station's own list is moved into its context later.
    all.insert(all.end(), pagesOf.back().begin(), pagesOf.back().end());
  }
  app.pages.prefetch(all);

  for (std::size_t i = 0; i < listers.size(); ++i) {
    const Lister& lister = listers[i];
    if (!lister.run) continue;
    if (events.started) events.started(lister.station);
    // A new context for each lister keeps the flags and the moved address of one station from
    // being told for the next.
    ListerContext context(app.state, app.pages, app.prompter, app.disk, lister.station, std::move(pagesOf[i]));
    lister.run(context);
    // Checked before the events below: a cancelled lister is reported neither as failed nor as
    // finished, and no further lister starts.
    if (context.cancelled()) return false;
    if (!context.movedTo().empty() && events.feedMoved) events.feedMoved(lister.station, context.movedTo());
    if (context.toldFailure() && events.failed) events.failed(lister.station);
    if (events.finished) events.finished(lister.station);
  }
  app.pages.discardPrefetched();
  return true;
}

void enableFilledLists(const AppContext& app, MainView& view) {
  view.listingFilled();
  // One entry is enough here, whatever the station; countsAsFilled matters only for whether the
  // pass is kept.
  for (const StationIndex k : allStations())
    if (!app.state.station(k).empty()) view.stationFilled(k);
}

}  // namespace zelvarin
