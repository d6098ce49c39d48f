#pragma once

#include <string>
#include <string_view>

#include "app/shared_state.h"

namespace zelvarin {

class Settings;

struct StartupSettings {
  DownloadMode downloadMode = DownloadMode::TempFile;
  std::string downloadFolder;
};

// Steps 2 and 3 of start-up: "mp3" as a whole number 0, 1 or 2 (anything
// else gives 1) and "hozon" as it stands, with the program's own folder as
// its default.
StartupSettings readStartupSettings(const Settings& settings, std::string_view ownFolder);

// "mp3" text to a mode: a whole number 0..2, else 1.
DownloadMode downloadModeFrom(std::string_view text);

}  // namespace zelvarin
