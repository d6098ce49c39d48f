// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "fakes/fakes.h"
#include "support/entries.h"

namespace zelvarin::testing {

// A core with every service faked (the transfer may be a real one), the
// download folder and the working folder in one fresh temporary folder.
class DownloadFixture {
 public:
  explicit DownloadFixture(Transfer* transfer = nullptr)
      : app{state, settings, pages, transfer ? *transfer : fakeTransfer, desktop, prompter, disk, clock},
        previousFolder_(std::filesystem::current_path()) {
    state.downloadFolder = folder.str();
    state.downloadMode = DownloadMode::SavePath;
    std::filesystem::current_path(folder.path());
  }
  ~DownloadFixture() { std::filesystem::current_path(previousFolder_); }
  DownloadFixture(const DownloadFixture&) = delete;
  DownloadFixture& operator=(const DownloadFixture&) = delete;

  // Appends an entry to station k with its URL; returns its index.
  int addEntry(StationIndex k, const std::string& text, const std::string& url) {
    testing::addShown(state, k, text, url);
    return state.station(k).size() - 1;
  }
  std::string entry(StationIndex k, int n) const { return shownEntry(state, k, n); }
  std::string inFolder(const std::string& name) const { return (folder.path() / name).string(); }
  bool exists(const std::string& name) const { return std::filesystem::exists(folder.path() / name); }
  // Every file in the folder, by name; a folder a test planted where a
  // partial file would go is not one.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
      if (!e.is_directory() || !e.path().string().ends_with(".zelvarin-part"))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  TempFolder folder;
  SharedState state;
  MemorySettingsStore store;
  Settings settings{store};
  FakePageSource pages;
  FakeTransfer fakeTransfer;
  FakeDesktop desktop;
  FakePrompter prompter;
  FakeDisk disk;
  FakeClock clock;
  FakeMainView view;
  AppContext app;

 private:
  std::filesystem::path previousFolder_;
};

}  // namespace zelvarin::testing
