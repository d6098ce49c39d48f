#pragma once

#include <string>
#include <string_view>

namespace zelvarin {

class Settings;

struct StartupSettings {
  int downloadMode = 1;
  std::string downloadFolder;
};

// Steps 2 and 3 of start-up: "mp3" as a whole number 0, 1 or 2 (anything
// else gives 1) and "hozon" as it stands, with the program's own folder as
// its default.
StartupSettings readStartupSettings(const Settings& settings, std::string_view ownFolder);

// "mp3" text to a mode: a whole number 0..2, else 1.
int downloadModeFrom(std::string_view text);

}  // namespace zelvarin
