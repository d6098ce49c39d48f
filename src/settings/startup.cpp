// SPDX-License-Identifier: GPL-3.0-or-later
// The state a run starts from, read from the settings.

#include "settings/startup.h"

#include <charconv>
#include <utility>

#include "settings/settings.h"

namespace zelvarin {

DownloadMode downloadModeFrom(std::string_view text) {
  int value = -1;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0 || value > 2) return DownloadMode::TempFile;
  return static_cast<DownloadMode>(value);
}

StartupState loadStartupState(const Settings& settings, std::string_view ownFolder) {
  StartupState startup;
  if (auto refusal = settings.fileRefusal()) startup.settingsProblems.push_back(std::move(*refusal));
  HostSettings hosts = settings.readHosts();
  startup.state.hosts = std::move(hosts.hosts);
  startup.settingsProblems.insert(startup.settingsProblems.end(), hosts.problems.begin(), hosts.problems.end());
  FeedSettings feeds = settings.readFeeds();
  startup.state.feeds.stations = feeds.stations;
  startup.settingsProblems.insert(startup.settingsProblems.end(), feeds.problems.begin(), feeds.problems.end());
  startup.state.downloadMode = downloadModeFrom(settings.readSetting("mp3", "1", startup.settingsProblems));
  startup.state.realLetters = settings.readSetting(kLettersKey, kXLetters, startup.settingsProblems) == kRealLetters;
  startup.state.downloadFolder = settings.readSetting("hozon", ownFolder, startup.settingsProblems);
  // A blank folder would become the root folder once a separator is
  // appended, and broadcasts would land in "/".
  if (startup.state.downloadFolder.empty()) startup.state.downloadFolder = ownFolder;
  return startup;
}

}  // namespace zelvarin
