// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/services.h"
#include "app/shared_state.h"
#include "text/own_text.h"

namespace zelvarin {

// The settings sit a floor above the state they are read into: whoever
// reads or writes them includes settings/settings.h.
class Settings;
class HadItems;

// Everything a front end hands to the core: the shared state, the settings,
// the services of the desktop and the network, and the texts the windows
// show (as written unless the front end translates them).
struct AppContext {
  SharedState& state;
  Settings& settings;
  PageSource& pages;
  Transfer& transfer;
  Desktop& desktop;
  Prompter& prompter;
  Disk& disk;
  Clock& clock;
  const Texts& texts = untranslatedTexts();
  // Where what the listener had is recorded; nothing is where none is kept.
  HadItems* had = nullptr;
};

}  // namespace zelvarin
