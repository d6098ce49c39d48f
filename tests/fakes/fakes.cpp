// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/fakes.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <random>

namespace zelvarin::testing {

// Answers from scripts that a test sets beforehand and records what was asked, so the test can
// check both the program's requests and its reaction to the answers. Pages and downloads are
// looked up by URL, and one without a script fails with a message naming it. The disk part mixes
// real files with scripted volumes and free space, and the temporary folder gives such files a
// place that goes away with its object.
Result<Page> FakePageSource::fetch(const std::string& url) {
  fetched.push_back(url);
  if (auto it = pages_.find(url); it != pages_.end()) return it->second;
  return Result<Page>::failure("no page: " + url);
}

void FakePageSource::prefetch(const std::vector<std::string>& urls) {
  prefetched.insert(prefetched.end(), urls.begin(), urls.end());
}

// A failed script ends before the sink is touched. A cancelled one with the body "abc" reports a
// total of -1, hands the sink 3 bytes and returns 3 without a final progress report.
TransferOutcome FakeTransfer::download(const TransferRequest& request) {
  using Status = TransferOutcome::Status;
  calls.push_back({request.url, request.resumeFrom, request.idleTimeoutSeconds});
  const auto it = scripts_.find(request.url);
  // Copied before the callbacks run, so scripting the same URL again from one of them only affects
  // the next download.
  const Script script = it != scripts_.end() ? it->second : Script{Status::Failed, {}, "no download: " + request.url};
  const auto size = static_cast<std::int64_t>(script.body.size());
  const bool done = script.status == Status::Done;
  if (request.progress) request.progress(0, done ? size : -1);
  if (during) during();
  if (script.status == Status::Failed) return TransferOutcome{Status::Failed, script.error, 0};
  if (const Result<> refused = request.sink->begin({0, done ? size : -1, {}}); !refused)
    return TransferOutcome{Status::Failed, refused.error(), 0};
  if (const Result<> refused = request.sink->write(script.body.data(), script.body.size()); !refused)
    return TransferOutcome{Status::Failed, refused.error(), 0};
  if (!done) return TransferOutcome{script.status, {}, size};
  if (request.progress) request.progress(size, size);
  return TransferOutcome{Status::Done, {}, size};
}

std::optional<VolumeSpace> FakeDisk::space(const std::string&) { return freeSpace; }

// The longest matching root wins: with "/" and "/media/usb", the path "/media/usb/a.mp3" gives
// "/media/usb". No match gives an empty string.
std::string FakeDisk::volumeRoot(const std::string& path) {
  std::string best;
  for (const auto& v : volumeList)
    if (path.rfind(v.root, 0) == 0 && v.root.size() > best.size()) best = v.root;
  return best;
}

bool FakeDisk::isFile(const std::string& path) {
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as no file instead of throwing.
  return std::filesystem::is_regular_file(path, ec);
}

TempFolder::TempFolder() {
  static std::atomic<int> serial{0};
  std::random_device rd;
  // The process id keeps apart tests running at the same time, the serial number the folders
  // within one process.
  path_ = std::filesystem::temp_directory_path() /
          ("zelvarin-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a failed removal is ignored.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::file(const std::string& name, std::size_t size) const {
  return write(name, std::string(size, 'x'));
}

std::filesystem::path TempFolder::write(const std::string& name, const std::string& content) const {
  const auto p = path_ / name;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << content;
  return p;
}

}  // namespace zelvarin::testing
