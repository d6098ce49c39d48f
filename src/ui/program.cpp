// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's whole run.

#include "ui/program.h"

#include <csignal>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>

#include "downloads/stale_partials.h"
#include "feeds/feed_cache.h"
#include "feeds/feed_history.h"
#include "platform/file_settings_store.h"
#include "platform/locations.h"
#include "platform/path_text.h"
#include "platform/single_instance.h"
#include "platform/stop_signals.h"
#include "settings/settings_problems.h"
#include "ui/desktop_services.h"
#include "ui/font_stand_ins.h"
#include "ui/main/main_window.h"
#include "ui/splash_window.h"
#include "ui/startup_sequence.h"

namespace zelvarin {

int runProgram(QApplication& application) {
  // First, so that "temp.mp3" never lands where the program was started.
  const Result<> working = enterWorkingFolder();
  // A file past the size limit (RLIMIT_FSIZE) is a failed write, told as
  // every other, not an end without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  installFontStandIns();
  const SingleInstance instance(instanceLockPath());

  FileSettingsStore store(settingsFilePath());
  Settings settings(store);
  SharedState state;

  DesktopServices services;
  AppContext app = services.contextFor(state, settings);
  HistoryFile history(stdPath(historyFilePath()), state.feeds);
  app.had = &history;
  const FeedCache feedCache(stdPath(feedCacheFolder()), state.feeds);
  services.network.pages.keepFeedsIn(&feedCache);

  SplashWindow splash;
  const StartedProgram started = runStartup(app, splash, stdPath(ownFolder()), instance.anotherInstanceRuns());
  if (!started.mainWindow) return 0;
  services.prompter.setParent(started.mainWindow.get());
  std::vector<std::string> problems;
  for (const std::string& problem : started.settingsProblems)
    problems.push_back(settingsProblemText(stdPath(store.path()), problem));
  if (!instance.lockResult()) problems.push_back(instance.lockResult().error());
  if (!working) problems.push_back(working.error());
  if (!problems.empty()) {
    std::string told;
    for (const std::string& problem : problems) told += (told.empty() ? "" : "\n") + problem;
    services.prompter.message(told);
  }

  // Partial files nobody came back for in a week: the download folder's,
  // and temp.mp3's in the working folder, the current folder now.
  removeStalePartials(state, stdPath(QDir::currentPath()));

  // A logout (SIGTERM, SIGHUP) ends the program as closing it does: a
  // download under way keeps a resumable partial file.
  const StopSignals stop({SIGTERM, SIGHUP}, [&app](int signal) {
    app.pages.cancelAll();
    app.transfer.cancel();
    QCoreApplication::exit(128 + signal);
  });
  return application.exec();
}

}  // namespace zelvarin
