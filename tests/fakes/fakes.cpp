#include "fakes/fakes.h"

#include <atomic>
#include <fstream>
#include <random>
#include <unistd.h>

namespace zelvarin::testing {

FetchResult FakePageSource::fetch(const std::string& url) {
  fetched.push_back(url);
  if (auto it = pages_.find(url); it != pages_.end()) return it->second;
  return FetchResult{false, {}, "no page: " + url};
}

void FakePageSource::prefetch(const std::vector<std::string>& urls) {
  prefetched.insert(prefetched.end(), urls.begin(), urls.end());
}

TransferOutcome FakeTransfer::download(const std::string& url, const std::string& path, int idleTimeoutSeconds,
                                       const Progress& progress) {
  calls.push_back({url, path, idleTimeoutSeconds});
  const auto it = scripts_.find(url);
  const Script script = it != scripts_.end() ? it->second : Script{false, {}, "no download: " + url};
  if (progress) progress(0, script.ok ? static_cast<std::int64_t>(script.body.size()) : -1);
  if (during) during();
  if (!script.ok) return TransferOutcome{false, script.error, 0};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return TransferOutcome{false, "cannot write " + path, 0};
  out << script.body;
  out.close();
  if (!out) return TransferOutcome{false, "cannot write " + path, 0};
  if (progress) progress(static_cast<std::int64_t>(script.body.size()), static_cast<std::int64_t>(script.body.size()));
  return TransferOutcome{true, {}, static_cast<std::int64_t>(script.body.size())};
}

std::optional<VolumeSpace> FakeDisk::space(const std::string&) { return freeSpace; }

std::string FakeDisk::volumeRoot(const std::string& path) {
  std::string best;
  for (const auto& v : volumeList)
    if (path.rfind(v.root, 0) == 0 && v.root.size() > best.size()) best = v.root;
  return best;
}

bool FakeDisk::isFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

TempFolder::TempFolder() {
  static std::atomic<int> serial{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("zelvarin-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + "-" +
           std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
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
