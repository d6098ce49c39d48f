/*
 * Turns the stored texts of "mp3" and "hozon" into typed start-up values, passing the first
 * through downloadModeFrom, which never fails but falls back to the temp-file mode.
 */
#include "app/startup.h"

#include <charconv>

#include "app/settings.h"

namespace zelvarin {

DownloadMode downloadModeFrom(std::string_view text) {
  int value = -1;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The test of ptr refuses trailing characters: "1x" parses as 1 but stops before the x.
  if (ec != std::errc() || ptr != end || value < 0 || value > 2) return DownloadMode::TempFile;
  return static_cast<DownloadMode>(value);
}

StartupSettings readStartupSettings(const Settings& settings, std::string_view ownFolder) {
  StartupSettings out;
  out.downloadMode = downloadModeFrom(settings.readSetting("mp3", "1"));
  out.downloadFolder = settings.readSetting("hozon", ownFolder);
  return out;
}

}  // namespace zelvarin
