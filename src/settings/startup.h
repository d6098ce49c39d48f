// SPDX-License-Identifier: GPL-3.0-or-later
// The state a run starts from, read from the settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"

namespace zelvarin {

class Settings;

struct StartupState {
  SharedState state;
  // What was wrong in the settings (a refused file, sections HOSTS and
  // FEEDS, a malformed "mp3" or "hozon"), for the front end to tell once it
  // can.
  std::vector<std::string> settingsProblems;
};

// The state a run starts from, the same for the window and zelvarin-cli:
// the host keys and feeds of the settings, "mp3" as `downloadMode` (a whole number 0,
// 1 or 2; anything else gives 1), "literoj" as `realLetters` and "hozon" as `downloadFolder`, as it
// stands, with the program's own folder as its default and in place of a
// blank or malformed value. The constant tables
// come filled with the state itself.
StartupState loadStartupState(const Settings& settings, std::string_view ownFolder);

// "mp3" text to a mode: a whole number 0..2, else 1.
DownloadMode downloadModeFrom(std::string_view text);

// The setting "literoj": kRealLetters chooses the letters ĉ ĝ ĥ ĵ ŝ ŭ for
// the windows' own texts; kXLetters, any other value or none keeps the
// x-system.
inline constexpr std::string_view kLettersKey = "literoj";
inline constexpr std::string_view kRealLetters = "unikodo";
inline constexpr std::string_view kXLetters = "x";

}  // namespace zelvarin
