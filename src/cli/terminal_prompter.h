// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "app/services.h"
#include "app/station_table.h"

namespace zelvarin {

// Messages go to stderr as "K: text", K being the station whose lister (or
// entry) the command is working on; questions are shown the same way and
// answered No, since nobody waits at a terminal run by a script.
class TerminalPrompter final : public Prompter {
 public:
  void setStation(std::optional<StationIndex> station) { station_ = station; }

  void message(const std::string& text) override;
  bool ask(const std::string& text) override;

 private:
  std::optional<StationIndex> station_;
};

}  // namespace zelvarin
