// SPDX-License-Identifier: GPL-3.0-or-later
// The names saved broadcasts get, from any entry text. Input: the entry
// text (or name part), then (after a part separator) a byte that picks the
// length limit of safeFileName.

#include <string>

#include "app/entry.h"
#include "app/save_names.h"
#include "app/shared_state.h"
#include "fuzz_input.h"
#include "save_name_checks.h"
#include "text/paths.h"
#include "text/safe_file_name.h"

namespace zelvarin::fuzz {
namespace {

constexpr std::string_view kDownloadFolder = "/fuzz/ZelVarin";
constexpr std::string_view kExtension = ".mp3";

// Text that needs no change to be a file name: well-formed UTF-8 that shows
// as it reads, without a separator, a backslash or a dot.
bool isPlainName(std::string_view text) {
  return isUtf8(text) && showsAsItReads(text) && text.find_first_of("/\\.") == std::string_view::npos;
}

void checkSafeFileName(std::string_view name, std::size_t maxBytes) {
  const std::string safe = safeFileName(name, maxBytes);
  FUZZ_CHECK(safe.size() <= maxBytes);
  FUZZ_CHECK(safe.find(kSeparator) == std::string::npos && safe.find("..") == std::string::npos && safe != ".");
  FUZZ_CHECK(isUtf8(safe));
  FUZZ_CHECK(showsAsItReads(safe));
  // An ordinary name passes through unchanged.
  if (isPlainName(name) && name.size() <= maxBytes) FUZZ_CHECK(safe == name);
}

}  // namespace
}  // namespace zelvarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvarin;
  using namespace zelvarin::fuzz;
  const auto parts = splitInput(data, size);
  const std::string_view text = part(parts, 0);
  const std::string_view limit = part(parts, 1);
  checkSafeFileName(text, limit.empty() ? 255 : static_cast<unsigned char>(limit.front()));

  SharedState state;
  state.downloadFolder = std::string(kDownloadFolder);
  for (const StationIndex k : allStations()) {
    const std::string& prefix = state.stationPrefix[static_cast<std::size_t>(k)];
    const std::string file = saveFileName(prefix, text);
    checkFileName(file);
    FUZZ_CHECK(file.starts_with(prefix) && file.ends_with(kExtension));
    // The entry as a lister lists it, unsaved and saved.
    for (const bool saved : {false, true}) {
      Entry entry;
      entry.text = std::string(text);
      if (saved) entry.marks.push_back(Mark::Saved);
      entry.namePart = namePartFor(k, entry);
      FUZZ_CHECK(saveFileNameFor(state, k, entry) == saveFileName(prefix, entry.namePart));
      EpisodeList& list = state.station(k);
      list.clear();
      list.addEpisode(entry, "http://radio.test/a.mp3");
      checkDirectlyIn(saveNameFor(state, k, 0), kDownloadFolder);
    }
  }
  return 0;
}
