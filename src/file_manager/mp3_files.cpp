// SPDX-License-Identifier: GPL-3.0-or-later
// Listing a folder's MP3 files, newest first or by name.

#include "file_manager/mp3_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "app/save_names.h"
#include "text/text.h"

namespace zelvarin {

namespace {

// The folder is read again at every arrow key in the folder list, and a
// download folder can hold a hundred thousand broadcasts. Reading the names
// is one stream; the time of each MP3 file is one stat, a system call each.
// Helper threads stat the names in chunks while the folder is still being
// read, and are joined before the list is sorted.
constexpr std::size_t kChunkNames = 1024;
constexpr unsigned kMostHelpers = 4;  // enough to keep up with the folder read
constexpr std::int64_t kNoFile = -1;  // vanished since it was read, or a folder

struct Chunk {
  std::vector<std::string> names;
  std::vector<std::int64_t> keys;  // localTimeKey of each name, or kNoFile
};

// The MP3s and the other audio the program saves.
bool isMp3Name(std::string_view name) {
  return endsWithIgnoringCase(name, ".mpga") ||
         std::any_of(kSavedExtensions.begin(), kSavedExtensions.end(),
                     [name](std::string_view extension) { return endsWithIgnoringCase(name, extension); });
}

void statChunk(int dirFd, Chunk& chunk) {
  for (std::size_t i = 0; i < chunk.names.size(); ++i) {
    struct stat info {};
    const bool file = fstatat(dirFd, chunk.names[i].c_str(), &info, 0) == 0 && !S_ISDIR(info.st_mode);
    chunk.keys[i] = file ? localTimeKey(info.st_mtime) : kNoFile;
  }
}

// Chunks read from the folder, handed to whoever stats them next. A deque
// keeps every chunk where it is while more are added.
class ChunkQueue {
 public:
  void add(Chunk chunk) {
    chunk.keys.assign(chunk.names.size(), kNoFile);
    const std::lock_guard lock(mutex_);
    chunks_.push_back(std::move(chunk));
    ready_.notify_one();
  }
  // The next chunk to stat; nothing once the folder is read and every chunk
  // is taken.
  Chunk* take() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return taken_ < chunks_.size() || closed_; });
    return taken_ < chunks_.size() ? &chunks_[taken_++] : nullptr;
  }
  void close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    ready_.notify_all();
  }
  std::deque<Chunk>& chunks() { return chunks_; }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Chunk> chunks_;
  std::size_t taken_ = 0;
  bool closed_ = false;
};

// Stats every chunk of the queue; the helpers start with the second chunk,
// so that a folder of ordinary size costs no thread at all.
class Statter {
 public:
  Statter(int dirFd, ChunkQueue& queue) : dirFd_(dirFd), queue_(queue) {}
  Statter(const Statter&) = delete;
  Statter& operator=(const Statter&) = delete;
  ~Statter() { finish(); }

  void add(Chunk chunk) {
    if (helpers_.empty() && queue_.chunks().size() == 1) startHelpers();
    queue_.add(std::move(chunk));
  }
  // Stats what is left alongside the helpers and waits for them.
  void finish() {
    queue_.close();
    work(dirFd_);
    for (auto& helper : helpers_) helper.join();
    helpers_.clear();
  }

 private:
  void work(int dirFd) {
    while (Chunk* chunk = queue_.take()) statChunk(dirFd, *chunk);
  }
  // Each helper opens the folder anew: threads sharing one descriptor
  // contend for it at every stat.
  void help() {
    const int own = openat(dirFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    work(own >= 0 ? own : dirFd_);
    if (own >= 0) ::close(own);
  }
  void startHelpers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostHelpers);
    try {
      for (unsigned i = 0; i < count; ++i) helpers_.emplace_back([this] { help(); });
    } catch (const std::system_error&) {
      // Fewer helpers, or none: finish() stats the rest on this thread.
    }
  }

  int dirFd_;
  ChunkQueue& queue_;
  std::vector<std::thread> helpers_;
};

unsigned char folded(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Letter case ignored first; names that differ only in case still come in
// one fixed order.
bool nameBefore(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i)
    if (folded(a[i]) != folded(b[i])) return folded(a[i]) < folded(b[i]);
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Seven bytes of a name from `from` on, letter case ignored, as one number
// in the order of nameBefore (a name that ends sooner comes first). With
// `from` past the start all names share, most pairs differ there.
std::int64_t namePrefix(std::string_view name, std::size_t from) {
  std::int64_t prefix = 0;
  for (std::size_t i = from; i < from + 7; ++i) prefix = prefix << 8 | (i < name.size() ? folded(name[i]) : 0);
  return prefix;
}

// Sorting small items keeps the sort in the cache; the names themselves are
// compared only where the numbers tie.
struct SortItem {
  std::int64_t key;  // localTimeKey, or namePrefix for the order by name
  std::uint32_t row;
};

// Runs work(p) for the parts p = 0 .. parts - 1, each but the first on a
// thread of its own; a part whose thread cannot start runs here.
template <typename Work>
void inParallel(std::size_t parts, const Work& work) {
  std::vector<std::jthread> threads;
  for (std::size_t p = 1; p < parts; ++p) {
    try {
      threads.emplace_back(work, p);
    } catch (const std::system_error&) {
      work(p);
    }
  }
  work(0);
}

// Where part p of n items begins, p = 0 .. parts (the end).
std::size_t partStart(std::size_t n, std::size_t p, std::size_t parts) { return n * p / parts; }

// Sorts the parts at the same time, then merges them.
template <typename Before>
void sortInParts(std::vector<SortItem>& items, std::size_t parts, Before before) {
  const auto at = [&](std::size_t p) {
    return items.begin() + static_cast<std::ptrdiff_t>(partStart(items.size(), p, parts));
  };
  inParallel(parts, [&](std::size_t p) { std::sort(at(p), at(p + 1), before); });
  for (std::size_t width = 1; width < parts; width *= 2) {
    for (std::size_t p = 0; p + width < parts; p += 2 * width)
      std::inplace_merge(at(p), at(p + width), at(std::min(p + 2 * width, parts)), before);
  }
}

// The names of files the chunks found, in `order`. Chunk c holds rows
// c * kChunkNames on, every chunk but the last one full.
std::vector<std::string> inOrder(std::deque<Chunk>& chunks, Mp3Order order) {
  const auto nameAt = [&](std::uint32_t row) -> std::string& {
    return chunks[row / kChunkNames].names[row % kChunkNames];
  };
  std::vector<SortItem> items;
  items.reserve(chunks.size() * kChunkNames);
  for (std::size_t c = 0; c < chunks.size(); ++c) {
    for (std::size_t i = 0; i < chunks[c].keys.size(); ++i)
      if (chunks[c].keys[i] != kNoFile)
        items.push_back({chunks[c].keys[i], static_cast<std::uint32_t>(c * kChunkNames + i)});
  }
  if (order == Mp3Order::ByName && !items.empty()) {
    // How many leading bytes all names share, letter case ignored.
    const std::string& first = nameAt(items.front().row);
    std::size_t shared = first.size();
    for (const SortItem& item : items) {
      const std::string& name = nameAt(item.row);
      std::size_t i = 0;
      while (i < shared && i < name.size() && folded(name[i]) == folded(first[i])) ++i;
      shared = i;
    }
    for (SortItem& item : items) item.key = namePrefix(nameAt(item.row), shared);
  }

  // A long list is sorted and gathered in parts: most of the time goes to
  // fetching names from all over the memory.
  const std::size_t parts = items.size() < 4 * kChunkNames ? 1 : kMostHelpers;
  const auto before = [&](const SortItem& a, const SortItem& b) { return nameBefore(nameAt(a.row), nameAt(b.row)); };
  if (order == Mp3Order::Newest) {
    sortInParts(items, parts,
                [&](const SortItem& a, const SortItem& b) { return a.key != b.key ? a.key > b.key : before(b, a); });
  } else {
    sortInParts(items, parts,
                [&](const SortItem& a, const SortItem& b) { return a.key != b.key ? a.key < b.key : before(a, b); });
  }
  std::vector<std::string> out(items.size());
  inParallel(parts, [&](std::size_t p) {
    for (std::size_t i = partStart(items.size(), p, parts); i < partStart(items.size(), p + 1, parts); ++i)
      out[i] = std::move(nameAt(items[i].row));
  });
  return out;
}

}  // namespace

std::int64_t localTimeKey(std::time_t modified) {
  std::tm local{};
  if (localtime_r(&modified, &local) == nullptr) return 0;
  std::int64_t key = std::int64_t{local.tm_year} + 1900;
  for (const int part : {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec})
    key = key * 100 + part;
  return key;
}

std::vector<std::string> listMp3Files(const std::string& folder, Mp3Order order) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return {};
  const int dirFd = dirfd(dir.get());

  ChunkQueue queue;
  {
    Statter statter(dirFd, queue);
    Chunk chunk;
    while (const dirent* entry = readdir(dir.get())) {
      const std::string_view name = entry->d_name;
      if (entry->d_type == DT_DIR || !isMp3Name(name)) continue;
      chunk.names.emplace_back(name);
      if (chunk.names.size() == kChunkNames) statter.add(std::exchange(chunk, {}));
    }
    if (!chunk.names.empty()) statter.add(std::move(chunk));
  }

  return inOrder(queue.chunks(), order);
}

}  // namespace zelvarin
