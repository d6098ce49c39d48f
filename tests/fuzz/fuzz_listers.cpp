// SPDX-License-Identifier: GPL-3.0-or-later
// Every station lister over pages taken from the input. Input: a byte that
// picks the station (modulo 13), a byte that picks which saved files exist
// (0 none, 1 every one, else those whose path has an odd length), then the
// pages in the order the lister asks for them, between part separators. A
// fetch past the last page fails, as an unreachable host does.

#include <string>
#include <vector>

#include "app/entry.h"
#include "app/episode_list.h"
#include "app/hosts.h"
#include "app/save_names.h"
#include "app/services.h"
#include "app/shared_state.h"
#include "fuzz_input.h"
#include "listing/lister.h"
#include "save_name_checks.h"
#include "stations/listers.h"

namespace zelvarin::fuzz {
namespace {

constexpr std::string_view kDownloadFolder = "/fuzz/ZelVarin";

class InputPages final : public PageSource {
 public:
  explicit InputPages(std::vector<std::string_view> pages) : pages_(std::move(pages)) {}
  Result<Page> fetch(const std::string& url) override {
    if (next_ >= pages_.size()) return Result<Page>::failure("no page: " + url);
    return Result<Page>::success(Page{std::string(pages_[next_++])});
  }

 private:
  std::vector<std::string_view> pages_;
  std::size_t next_ = 0;
};

class CountingPrompter final : public Prompter {
 public:
  void message(const std::string&) override { ++messages; }
  bool ask(const std::string&) override {
    ++questions;
    return false;
  }
  int messages = 0;
  int questions = 0;
};

enum class SavedFiles { None, All, OddLength };

// The saved files as the input says; every path asked about must name a
// file directly in the download folder.
class InputDisk final : public Disk {
 public:
  explicit InputDisk(SavedFiles saved) : saved_(saved) {}
  std::optional<VolumeSpace> space(const std::string&) override { return VolumeSpace{1 << 30, 4096}; }
  std::vector<Volume> volumes() override { return {{"/", "/"}}; }
  std::string volumeRoot(const std::string&) override { return "/"; }
  bool isFile(const std::string& path) override {
    checkDirectlyIn(path, kDownloadFolder);
    switch (saved_) {
      case SavedFiles::None:
        return false;
      case SavedFiles::All:
        return true;
      case SavedFiles::OddLength:
        return path.size() % 2 == 1;
    }
    return false;
  }

 private:
  SavedFiles saved_;
};

bool isMark(char c) { return c == '*' || c == '#' || c == '@'; }

// How many mark characters the entry ends in.
std::size_t trailingMarks(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && isMark(text[text.size() - 1 - n])) ++n;
  return n;
}

void checkLists(const SharedState& state, StationIndex k, SavedFiles saved) {
  for (const StationIndex j : allStations()) {
    const EpisodeList& list = state.station(j);
    if (j != k) {
      FUZZ_CHECK(list.empty() && list.count == 0);  // a lister fills its own list only
      continue;
    }
    FUZZ_CHECK(list.size() == list.count && list.count <= list.urlSlots());
    for (int n = 0; n < list.size(); ++n) {
      FUZZ_CHECK(!list.urlOf(n).empty());
      const Entry& entry = list.entry(n);
      // Page text never shows as a mark: the entry shows its own marks only.
      FUZZ_CHECK(trailingMarks(shownText(entry)) == entry.marks.size());
      // Station 0's entries are never marked, nor saved.
      if (k == 0) {
        FUZZ_CHECK(entry.marks.empty());
        continue;
      }
      if (saved == SavedFiles::None) FUZZ_CHECK(entry.marks.empty());
      if (saved == SavedFiles::All) FUZZ_CHECK(entry.marks == std::vector<Mark>{Mark::Saved});
      FUZZ_CHECK(entry.marks.size() <= 1);
      checkDirectlyIn(saveNameFor(state, k, n), kDownloadFolder);
    }
  }
}

}  // namespace
}  // namespace zelvarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvarin;
  using namespace zelvarin::fuzz;
  if (size < 2) return 0;
  const StationIndex k = StationIndex::of(data[0] % kStationCount);
  const SavedFiles saved = data[1] == 0 ? SavedFiles::None : data[1] == 1 ? SavedFiles::All : SavedFiles::OddLength;
  const auto pages = splitInput(data + 2, size - 2);

  SharedState state;
  state.downloadFolder = std::string(kDownloadFolder);
  for (const auto& info : hostKeyTable()) state.hosts.set(info.key, std::string(info.name) + ".test");
  InputDisk disk(saved);
  const Lister& lister = stationListers()[static_cast<std::size_t>(k)];
  // A second pass over the same pages, as a second "Listu" makes: the
  // command comes back only when stations 0 to 10 listed nothing.
  for (int pass = 0; pass < 2 && (pass == 0 || k > 10 || state.station(k).empty()); ++pass) {
    InputPages source(pages);
    CountingPrompter prompter;
    ListerContext ctx(state, source, prompter, disk, k, lister.pages(state.hosts));
    lister.run(ctx);
    FUZZ_CHECK(prompter.questions == 0 && !ctx.cancelled());
    checkLists(state, k, saved);
  }
  return 0;
}
