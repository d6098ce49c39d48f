/*
 * Gathers the names of a folder's MP3 files and puts them in one of two orders. Each directory
 * entry that passes the name filter becomes a record holding a sortable time text, a lower-case
 * name and the real name; the records are sorted and just the names are handed on. An entry whose
 * time cannot be read is left out, and a folder that cannot be opened gives an empty list.
 */
#include "ui/filemanager/mp3_files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/text.h"

namespace zelvarin {

namespace {

namespace fs = std::filesystem;

struct Mp3File {
  std::string key;     // mp3SortKey of its time
  std::string folded;  // its name in lower case, for the case-blind orders
  std::string name;
};

bool isMp3Name(std::string_view name) {
  return endsWithIgnoringCase(name, ".mp3") || endsWithIgnoringCase(name, ".mpga");
}

std::time_t toTimeT(fs::file_time_type time) {
  const auto system = std::chrono::file_clock::to_sys(time);
  return std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
}

// Names that differ only in letter case still come in one fixed order.
bool byName(const Mp3File& a, const Mp3File& b) {
  if (a.folded != b.folded) return a.folded < b.folded;
  return a.name < b.name;
}

bool byTimeThenName(const Mp3File& a, const Mp3File& b) {
  if (a.key != b.key) return a.key < b.key;
  return byName(a, b);
}

}  // namespace

std::string mp3SortKey(std::time_t modified) {
  std::tm local{};
  if (localtime_r(&modified, &local) == nullptr) return "0000/00/0000:00:00";
  char text[32];
  // Fixed-width fields from year down to second make text order equal time order: 2024/01/31 sorts
  // before 2024/02/01.
  const std::size_t length = std::strftime(text, sizeof text, "%Y/%m/%d%H:%M:%S", &local);
  return std::string(text, length);
}

std::vector<std::string> listMp3Files(const std::string& folder, Mp3Order order) {
  std::vector<Mp3File> files;
  std::error_code ec;
  // The error-code forms do not throw: a failed step ends the walk, and the names found so far are
  // kept.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    std::string name = entry.path().filename().string();
    if (!isMp3Name(name)) continue;
    std::error_code entryError;
    if (entry.is_directory(entryError)) continue;
    const auto time = entry.last_write_time(entryError);
    if (entryError) continue;
    std::string lower = lowerAscii(name);
    files.push_back({mp3SortKey(toTimeT(time)), std::move(lower), std::move(name)});
  }

  std::vector<std::string> names;
  names.reserve(files.size());
  if (order == Mp3Order::Newest) {
    std::sort(files.begin(), files.end(), byTimeThenName);
    // Read from the back for newest first, so files with the same time come in descending name
    // order.
    for (auto it = files.rbegin(); it != files.rend(); ++it) names.push_back(std::move(it->name));
  } else {
    std::sort(files.begin(), files.end(), byName);
    for (auto& f : files) names.push_back(std::move(f.name));
  }
  return names;
}

}  // namespace zelvarin
