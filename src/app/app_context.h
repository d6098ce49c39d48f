// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/services.h"
#include "app/shared_state.h"

namespace zelvarin {

// The settings sit a floor above the state they are read into: whoever
// reads or writes them includes settings/settings.h.
class Settings;

// Everything a front end hands to the core: the shared state, the settings
// and the services of the desktop and the network.
struct AppContext {
  SharedState& state;
  Settings& settings;
  PageSource& pages;
  Transfer& transfer;
  Desktop& desktop;
  Prompter& prompter;
  Disk& disk;
  Clock& clock;
};

}  // namespace zelvarin
