// SPDX-License-Identifier: GPL-3.0-or-later
// One download of a station list's entry, from its start to its one end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/app_context.h"
#include "app/entry.h"
#include "app/main_view.h"
#include "app/result.h"
#include "downloads/partial_file.h"

namespace zelvarin {

enum class DownloadResult {
  Saved,       // the file is under the target name and the entry marked
  Failed,      // nothing saved; the user was told why
  NotWritten,  // nothing saved: the file could not be created (nothing said)
  // Nothing done: another process (the window, zelvarin-cli) holds the
  // target's partial file and downloads it. Nothing said: each front end
  // tells it in its own words.
  HeldElsewhere,
  Cancelled,  // abandoned (the window is closing): nothing saved, nothing said
};

// What a download holds is fixed when it is made: its entry, the address,
// the file it saves and the folder that file lies in, whatever the file
// manager makes the download folder meanwhile. While it runs it also holds
// the target's partial file and the progress of the transfer.
class Download {
 public:
  // Bytes of the whole file so far, and its length (-1 while unknown).
  struct Progress {
    std::int64_t received = 0;
    std::int64_t total = -1;
  };

  // Entry `entry` of `station` under its save name in the download folder
  // (a choice in the save-name mode, a queued entry, zelvarin-cli get, sync).
  // Its entry is marked saved when its file lies in the download folder at
  // the end. `entry` must be one of the station's entries; nothing here
  // checks the station: the callers never bring one whose entries open
  // remotely (China Radio International's), which has no save name.
  static Download toSaveName(const SharedState& state, StationIndex station, int entry);
  // Entry `entry` of `station` into "temp.mp3" in the working folder (a choice in
  // the temp-file mode); its entry gets no saved mark.
  static Download toTempFile(const SharedState& state, StationIndex station, int entry);

  const std::string& url() const { return url_; }
  const std::string& target() const { return target_; }
  const std::string& folder() const { return folder_; }
  const Progress& progress() const { return progress_; }
  // After NotWritten: why the file could not be created, in the system's
  // words ("Permission denied"), for a front end that tells it.
  const std::string& writeError() const { return writeError_; }
  // A file already under the target name is kept: run() then fetches
  // nothing and ends Saved, foundSaved() true. Without this a download
  // replaces the file (a saved broadcast queued again is fetched anew).
  void keepSavedFile() { keepsSavedFile_ = true; }
  bool foundSaved() const { return foundSaved_; }

  // Marks the entry "@" and downloads the broadcast to the target; the file
  // under the target name is replaced only by a whole download of more than
  // 50 KB. At its end, reported once, the entry gets its marks back (saved
  // as above), the status line is cleared and a failure is told.
  DownloadResult run(AppContext& app, MainView& view);

 private:
  // How a step ended: a failure, with what the user is told (Failed), or
  // an end without a word: Saved goes on; NotWritten and Cancelled end the
  // download.
  using Ending = Result<DownloadResult>;

  Download(StationIndex station, int entry, std::string url, std::string target, bool marksSaved);

  Ending transfer(AppContext& app, MainView& view);
  Ending keepWholeFile(const Texts& texts, MainView& view);
  DownloadResult end(AppContext& app, MainView& view, const Ending& ending);

  StationIndex k_;
  int n_;
  std::string url_;
  std::string target_;
  std::string folder_;
  bool marksSaved_;
  Entry entry_;  // as it was before, trimmed and no longer queued
  std::unique_ptr<PartialFile> partial_;
  Progress progress_;
  std::string writeError_;
  bool keepsSavedFile_ = false;
  bool foundSaved_ = false;
};

// Runs the download and, once it has saved the file, hands the file to the
// desktop (a chosen broadcast; a queued one is saved only).
DownloadResult downloadAndOpen(AppContext& app, MainView& view, Download download);

}  // namespace zelvarin
