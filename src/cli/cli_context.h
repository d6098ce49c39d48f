// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/shared_state.h"
#include "cli/terminal_desktop.h"
#include "cli/terminal_prompter.h"
#include "cli/terminal_view.h"
#include "feeds/feed_cache.h"
#include "feeds/feed_history.h"
#include "listing/listing_command.h"
#include "platform/file_settings_store.h"
#include "platform/network_services.h"
#include "platform/stop_signals.h"
#include "platform/storage_disk.h"
#include "platform/system_clock.h"
#include "settings/settings.h"

namespace zelvarin {

inline constexpr int kExitDone = 0;
inline constexpr int kExitNothing = 1;  // nothing to work on, the work failed, or stdout could not be written
inline constexpr int kExitUsage = 2;    // the command line was wrong

// What every command works with: the desktop program's settings file,
// shared state and services, with the terminal standing in for the windows.
// Made after the QCoreApplication.
class CliContext {
 public:
  CliContext();
  CliContext(const CliContext&) = delete;
  CliContext& operator=(const CliContext&) = delete;

  // The first use tells the problems of the settings (and a working folder
  // that could not be entered) on stderr, so that a command line found
  // wrong before is told alone.
  AppContext& app();
  TerminalView& view() { return view_; }
  // The settings file's full path, for messages that send the user there.
  std::string settingsPath() const;
  TerminalPrompter& prompter() { return prompter_; }
  // The history of what was had.
  HistoryFile& history() { return history_; }
  // A pass as the terminal tells it: what each lister tells names its
  // station ("K: ..."), a moved feed is told as its lister ends, and
  // `finished` follows each lister.
  ListerEvents listerEvents(std::function<void(StationIndex)> finished = {});
  // SIGINT, SIGTERM or SIGHUP stops the work under way (a download keeps a
  // resumable partial file); the signal, 0 while none came.
  int stopSignal() const { return stop_.received(); }

 private:
  FileSettingsStore store_;
  Settings settings_;
  SharedState state_;
  NetworkServices network_;
  TerminalDesktop desktop_;
  TerminalPrompter prompter_;
  StorageDisk disk_;
  SystemClock clock_;
  HistoryFile history_;
  FeedCache feedCache_;
  AppContext app_;
  TerminalView view_;
  std::vector<std::string> startProblems_;
  StopSignals stop_;
};

// A command: the words after its name; returns the exit status.
using CliCommand = int (*)(CliContext&, const std::vector<std::string>&);

}  // namespace zelvarin
