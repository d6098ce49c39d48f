#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "app/main_view.h"

namespace zelvarin {

// One line: a bar and the percentage when the length is known, the bytes
// so far (and the length), and the speed when `seconds` > 0, e.g.
//   [##########          ]  50%  128.0 / 256.0 MiB  210.4 MiB/s
std::string progressBarLine(std::int64_t received, std::int64_t total, double seconds);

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
  void showFreeSpace() override { inner_.showFreeSpace(); }
  void beep() override { inner_.beep(); }
  bool listButtonEnabled() const override { return inner_.listButtonEnabled(); }
  void setListButtonEnabled(bool enabled) override { inner_.setListButtonEnabled(enabled); }
  void hideListButton() override { inner_.hideListButton(); }
  void enableUrlBox() override { inner_.enableUrlBox(); }
  void enableStation(StationIndex k) override { inner_.enableStation(k); }
  void showMarkButton() override { inner_.showMarkButton(); }
  void disableListMenu() override { inner_.disableListMenu(); }
  void selectEntry(StationIndex k, int n) override { inner_.selectEntry(k, n); }

 private:
  using Clock = std::chrono::steady_clock;
  void draw(bool last);

  MainView& inner_;
  std::ostream& out_;
  bool enabled_;
  bool shown_ = false;
  Clock::time_point start_;
  Clock::time_point lastDrawn_;
  std::int64_t received_ = 0;
  std::int64_t total_ = -1;
  std::size_t lastWidth_ = 0;
};

}  // namespace zelvarin
