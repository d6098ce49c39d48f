// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "app/station_table.h"

namespace zelvarin {

// What the core changes on the main window beyond the station lists (those
// follow their EpisodeList). The window implements it; so do zelvarin-cli
// and the tests' fakes.
class MainView {
 public:
  virtual ~MainView() = default;

  // The URL line, repainted at once.
  virtual void setUrlText(const std::string& text) = 0;
  // The status line, repainted at once.
  virtual void setStatusText(const std::string& text) = 0;
  // Transfer progress beside the status line; total < 0 when the length is unknown.
  virtual void showProgress(std::int64_t received, std::int64_t total) = 0;
  virtual void hideProgress() = 0;
  // Hourglass (true) or arrow (false).
  virtual void setBusyPointer(bool busy) = 0;
  // The download folder, or the room on its volume, has changed.
  virtual void freeSpaceChanged() = 0;
  virtual void beep() = 0;

  // The listing pass, as it goes; the window decides what each step does
  // to its controls. A pass starts only while listingAllowed(). It starts
  // (listingStarted) and ends with no list filled (listingFoundNothing: it may
  // run again), or filled: the URL line and each station with entries become
  // usable (listingFilled, stationFilled), no other pass runs this run
  // (listingClosed), and after the beep marking for the queue takes its
  // place (queueMarkingOpened).
  virtual bool listingAllowed() const = 0;
  virtual void listingStarted() = 0;
  virtual void listingFoundNothing() = 0;
  virtual void listingFilled() = 0;
  virtual void stationFilled(StationIndex station) = 0;
  virtual void listingClosed() = 0;
  virtual void queueMarkingOpened() = 0;

  // Selects entry `entry` of `station`'s list.
  virtual void selectEntry(StationIndex station, int entry) = 0;
};

}  // namespace zelvarin
