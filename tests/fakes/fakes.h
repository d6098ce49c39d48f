// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/main_view.h"
#include "app/services.h"
#include "settings/settings.h"

namespace zelvarin::testing {

// Pages by URL; a URL not scripted fails with "no page: URL".
class FakePageSource : public PageSource {
 public:
  void page(const std::string& url, std::string body) {
    pages_.insert_or_assign(url, Result<Page>::success(Page{std::move(body)}));
  }
  void fail(const std::string& url, std::string error) {
    pages_.insert_or_assign(url, Result<Page>::failure(std::move(error)));
  }
  // The whole answer, its address after redirects and a move included.
  void answer(const std::string& url, Result<Page> result) { pages_.insert_or_assign(url, std::move(result)); }
  Result<Page> fetch(const std::string& url) override;
  void prefetch(const std::vector<std::string>& urls) override;

  std::vector<std::string> fetched;     // every fetch, in order
  std::vector<std::string> prefetched;  // every prefetch request, in order

 private:
  std::map<std::string, Result<Page>> pages_;
};

// Downloads by URL: writes the scripted body to the request's path, or
// fails, or is cancelled. The length check is asked with the body's size
// before anything is written.
class FakeTransfer : public Transfer {
 public:
  struct Script {
    TransferOutcome::Status status = TransferOutcome::Status::Done;
    std::string body;
    std::string error;
  };
  void serve(const std::string& url, std::string body) {
    scripts_[url] = Script{TransferOutcome::Status::Done, std::move(body), {}};
  }
  void fail(const std::string& url, std::string error) {
    scripts_[url] = Script{TransferOutcome::Status::Failed, {}, std::move(error)};
  }
  // Writes `partBody` and then is abandoned, as when the window closes mid-transfer.
  void cancelAfter(const std::string& url, std::string partBody) {
    scripts_[url] = Script{TransferOutcome::Status::Cancelled, std::move(partBody), {}};
  }
  TransferOutcome download(const TransferRequest& request) override;
  void cancel() override { ++cancels; }

  struct Call {
    std::string url;
    std::int64_t resumeFrom;
    int idleTimeoutSeconds;
  };
  std::vector<Call> calls;
  int cancels = 0;
  // Runs during each download, after the first progress report (to look at the window mid-transfer).
  std::function<void()> during;

 private:
  std::map<std::string, Script> scripts_;
};

class FakePrompter : public Prompter {
 public:
  void message(const std::string& text) override { messages.push_back(text); }
  bool ask(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  bool answer = true;
};

class FakeDesktop : public Desktop {
 public:
  void openUrl(const std::string& address) override { opened.push_back("url:" + address); }
  void openFile(const std::string& path) override { opened.push_back("file:" + path); }
  std::vector<std::string> opened;
};

class FakeClock : public Clock {
 public:
  explicit FakeClock(Date d = {2013, 3, 1}) : date(d) {}
  Date today() override { return date; }
  Date date;
};

// Real files through std::filesystem; free space and volumes as scripted.
class FakeDisk : public Disk {
 public:
  std::optional<VolumeSpace> space(const std::string& path) override;
  std::vector<Volume> volumes() override { return volumeList; }
  std::string volumeRoot(const std::string& path) override;
  bool isFile(const std::string& path) override;

  std::optional<VolumeSpace> freeSpace = VolumeSpace{1024ull * 1024 * 1024 * 10, 4096};
  std::vector<Volume> volumeList{{"/", "/"}};
};

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::string> load() override { return text; }
  Result<> save(const std::string& t) override {
    if (failWrites) return Result<>::failure("Ne povas skribi zelvarin.ini: Read-only file system");
    text = t;
    return Result<>::success();
  }
  std::optional<std::string> refusal() override { return std::nullopt; }
  std::optional<std::string> text;
  bool failWrites = false;
};

// Records what the core did to the main window.
class FakeMainView : public MainView {
 public:
  void setUrlText(const std::string& text) override {
    urlText = text;
    log.push_back("url:" + text);
  }
  void setStatusText(const std::string& text) override {
    statusText = text;
    log.push_back("status:" + text);
  }
  void showProgress(std::int64_t received, std::int64_t total) override {
    progressVisible = true;
    lastProgress = {received, total};
    if (onProgress) onProgress(received, total);
  }
  void hideProgress() override { progressVisible = false; }
  void setBusyPointer(bool b) override {
    busy = b;
    log.push_back(b ? "busy" : "arrow");
  }
  void freeSpaceChanged() override { ++freeSpaceShown; }
  void beep() override { ++beeps; }
  bool listingAllowed() const override { return listButtonOn && listButtonVisible; }
  void listingStarted() override { listButtonOn = false; }
  void listingFoundNothing() override { listButtonOn = true; }
  void listingFilled() override { urlBoxEnabled = true; }
  void stationFilled(StationIndex k) override { enabledStations.insert(k); }
  void listingClosed() override { listButtonVisible = false; }
  void queueMarkingOpened() override {
    markButtonVisible = true;
    listMenuEnabled = false;
  }
  void selectEntry(StationIndex k, int n) override { selected = {k, n}; }

  std::string urlText, statusText;
  std::vector<std::string> log;
  bool progressVisible = false;
  std::pair<std::int64_t, std::int64_t> lastProgress{0, 0};
  std::function<void(std::int64_t, std::int64_t)> onProgress;  // runs at every progress report
  bool busy = false;
  int freeSpaceShown = 0;
  int beeps = 0;
  bool listButtonOn = true, listButtonVisible = true, urlBoxEnabled = false, markButtonVisible = false,
       listMenuEnabled = true;
  std::set<StationIndex> enabledStations;
  std::pair<int, int> selected{-1, -1};  // station and entry; -1 for none
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // Writes a file of `size` bytes (or `content`) under the folder.
  std::filesystem::path file(const std::string& name, std::size_t size = 0) const;
  std::filesystem::path write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace zelvarin::testing
