// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in zelvarin-cli: the listing command's controls as
// plain state.
#pragma once

#include "app/main_view.h"

namespace zelvarin {

// The main window's part, played in a terminal: the listing command's
// controls are plain state, and what only a window can show is left out
// (a command that downloads draws its own progress bar over this view).
class TerminalView final : public MainView {
 public:
  void setUrlText(const std::string&) override {}
  void setStatusText(const std::string&) override {}
  void showProgress(std::int64_t, std::int64_t) override {}
  void hideProgress() override {}
  void setBusyPointer(bool) override {}
  void freeSpaceChanged() override {}
  void beep() override {}

  bool listingAllowed() const override { return !listingUnderWay_ && !listingClosed_; }
  void listingStarted() override { listingUnderWay_ = true; }
  void listingFoundNothing() override { listingUnderWay_ = false; }
  void listingFilled() override {}
  void stationFilled(StationIndex) override {}
  void listingClosed() override { listingClosed_ = true; }
  void queueMarkingOpened() override {}

  void selectEntry(StationIndex, int) override {}

 private:
  bool listingUnderWay_ = false;
  bool listingClosed_ = false;
};

}  // namespace zelvarin
