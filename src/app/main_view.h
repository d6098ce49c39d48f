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
  // The download-folder label: the download folder and the free space of its volume.
  virtual void showFreeSpace() = 0;
  virtual void beep() = 0;

  // The listing command's controls.
  virtual bool listButtonEnabled() const = 0;
  virtual void setListButtonEnabled(bool enabled) = 0;
  virtual void hideListButton() = 0;
  virtual void enableUrlBox() = 0;
  // Enables station k's list and its item in the "Fokuso(&F)" menu.
  virtual void enableStation(StationIndex k) = 0;
  virtual void showMarkButton() = 0;   // "marku  # "
  virtual void disableListMenu() = 0;  // "Listu(&L)" of "Fokuso(&F)"

  // Selects entry n of station k's list.
  virtual void selectEntry(StationIndex k, int n) = 0;
};

}  // namespace zelvarin
