#include "managing/mp3_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/text.h"

namespace zelvarin {

namespace {

struct Mp3File {
  std::string key;     // mp3SortKey of its time
  std::string folded;  // its name in lower case, for the case-blind orders
  std::string name;
};

bool isMp3Name(std::string_view name) {
  return endsWithIgnoringCase(name, ".mp3") || endsWithIgnoringCase(name, ".mpga");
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
  const std::size_t length = std::strftime(text, sizeof text, "%Y/%m/%d%H:%M:%S", &local);
  return std::string(text, length);
}

std::vector<std::string> listMp3Files(const std::string& folder, Mp3Order order) {
  // One directory read and one stat per MP3 name: the folder is read
  // again at every arrow key in the folder list.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return {};
  const int dirFd = dirfd(dir.get());
  std::vector<Mp3File> files;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (entry->d_type == DT_DIR || !isMp3Name(name)) continue;
    struct stat info {};
    if (fstatat(dirFd, entry->d_name, &info, 0) != 0 || S_ISDIR(info.st_mode)) continue;
    files.push_back({mp3SortKey(info.st_mtime), lowerAscii(name), std::string(name)});
  }

  std::vector<std::string> names;
  names.reserve(files.size());
  if (order == Mp3Order::Newest) {
    std::sort(files.begin(), files.end(), byTimeThenName);
    for (auto it = files.rbegin(); it != files.rend(); ++it) names.push_back(std::move(it->name));
  } else {
    std::sort(files.begin(), files.end(), byName);
    for (auto& f : files) names.push_back(std::move(f.name));
  }
  return names;
}

}  // namespace zelvarin
