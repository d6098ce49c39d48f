// SPDX-License-Identifier: GPL-3.0-or-later
// What every zelvarin-cli command works with.

#include "cli/cli_context.h"

#include <csignal>
#include <iostream>

#include "app/station_feeds.h"
#include "cli/terminal_text.h"
#include "platform/locations.h"
#include "platform/path_text.h"
#include "settings/settings_problems.h"
#include "settings/startup.h"

namespace zelvarin {

CliContext::CliContext()
    : store_(settingsFilePath()),
      settings_(store_),
      history_(stdPath(historyFilePath()), state_.feeds),
      feedCache_(stdPath(feedCacheFolder()), state_.feeds),
      app_{state_,    settings_, network_.pages, network_.transfer,   desktop_,
           prompter_, disk_,     clock_,         untranslatedTexts(), &history_},
      stop_({SIGINT, SIGTERM, SIGHUP}, [this](int) {
        network_.pages.cancelAll();
        network_.transfer.cancel();
      }) {
  // As the window does, so that both find temp.mp3 and its partial file in
  // one place.
  const Result<> working = enterWorkingFolder();
  // The default folder is made by the command that saves into it, not here:
  // listing only looks for saved files.
  StartupState startup = loadStartupState(settings_, stdPath(ownFolder(false)));
  state_ = std::move(startup.state);
  for (const std::string& problem : startup.settingsProblems)
    startProblems_.push_back(settingsProblemText(stdPath(store_.path()), problem));
  if (!working) startProblems_.push_back(working.error());
  network_.pages.keepFeedsIn(&feedCache_);
}

ListerEvents CliContext::listerEvents(std::function<void(StationIndex)> finished) {
  ListerEvents events;
  events.started = [this](StationIndex k) { prompter_.setStation(k); };
  events.finished = std::move(finished);
  events.feedMoved = [this](StationIndex, const std::string& address) { prompter_.message(feedMovedText(address)); };
  return events;
}

std::string CliContext::settingsPath() const { return stdPath(store_.path()); }

AppContext& CliContext::app() {
  for (const std::string& problem : startProblems_) std::cerr << "zelvarin-cli: " << terminalText(problem) << '\n';
  startProblems_.clear();
  return app_;
}

}  // namespace zelvarin
