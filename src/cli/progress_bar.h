// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "app/main_view.h"

namespace zelvarin {

// The progress of a download as one line: the bytes so far and the whole
// length with the percentage when it is known, the speed when
// `bytesPerSecond` > 0, and then the time left:
//   12.0 / 92.1 MiB  13 %  4.1 MiB/s  0:19 left
// Sizes and speeds below 1 MiB are in KiB ("37.5 / 60.5 KiB  61 %").
std::string progressLine(std::int64_t received, std::int64_t total, double bytesPerSecond);

// The terminal's main view with a progress bar of its own: the line above,
// redrawn in place on `out` at most ten times a second, when `enabled`.
// Everything else goes to `inner`.
class ProgressBarView final : public MainView {
 public:
  ProgressBarView(MainView& inner, std::ostream& out, bool enabled);

  void setUrlText(const std::string& text) override { inner_.setUrlText(text); }
  void setStatusText(const std::string& text) override { inner_.setStatusText(text); }
  void showProgress(std::int64_t received, std::int64_t total) override;
  void hideProgress() override;
  void setBusyPointer(bool busy) override { inner_.setBusyPointer(busy); }
  void freeSpaceChanged() override { inner_.freeSpaceChanged(); }
  void beep() override { inner_.beep(); }
  bool listingAllowed() const override { return inner_.listingAllowed(); }
  void listingStarted() override { inner_.listingStarted(); }
  void listingFoundNothing() override { inner_.listingFoundNothing(); }
  void listingFilled() override { inner_.listingFilled(); }
  void stationFilled(StationIndex station) override { inner_.stationFilled(station); }
  void listingClosed() override { inner_.listingClosed(); }
  void queueMarkingOpened() override { inner_.queueMarkingOpened(); }
  void selectEntry(StationIndex station, int entry) override { inner_.selectEntry(station, entry); }

 private:
  using Clock = std::chrono::steady_clock;
  void draw(bool last);

  MainView& inner_;
  std::ostream& out_;
  bool enabled_;
  bool shown_ = false;
  bool counting_ = false;  // since the first bytes came
  Clock::time_point start_;
  std::int64_t startBytes_ = 0;
  Clock::time_point lastDrawn_;
  std::int64_t received_ = 0;
  std::int64_t total_ = -1;
  std::size_t lastWidth_ = 0;
};

}  // namespace zelvarin
