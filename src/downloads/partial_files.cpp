/*
 * Maps a download's target to the two files kept beside it, and sweeps out old ones. The two
 * directions share their suffixes: a target gives both paths, and a directory entry's name gives
 * back the target, from which the paths are built again. The sweep filters by target name, then by
 * age, and leaves the removal to PartialFile::removeIfUnheld, which spares files a download holds.
 */
#include "downloads/partial_files.h"

#include <chrono>
#include <filesystem>

#include "app/shared_state.h"
#include "app/station_table.h"
#include "downloads/partial_file.h"

namespace zelvarin {

namespace {
constexpr std::string_view kPartialSuffix = ".zelvarin-part";
constexpr std::string_view kRecordSuffix = ".zelvarin-resume";
constexpr std::size_t kMaxFileName = 255;
constexpr auto kStaleAfter = std::chrono::hours(24 * 7);

// `target`'s file name + `suffix`, the part before the extension cut (on a
// character boundary) so that the whole stays within the name limit.
std::string besideTarget(const std::string& target, std::string_view suffix) {
  const std::filesystem::path path(target);
  std::string name = path.filename().string();
  // Sized for the longer suffix, 255 - 16 = 239 bytes, so both names are cut alike. A shortened
  // name taken back by targetOf fits already and leads to the same pair.
  const std::size_t room = kMaxFileName - std::max(kPartialSuffix.size(), kRecordSuffix.size());
  if (name.size() > room) {
    const std::string extension = path.extension().string();
    // A 300-byte name ending in ".mp3" is cut at 239 - 4 = 235. The byte at the cut is the first
    // one dropped, so while it continues a UTF-8 character the cut moves back to that character's
    // start.
    std::size_t cut = room - std::min(extension.size(), room);
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name = name.substr(0, cut) + extension;
  }
  return (path.parent_path() / (name + std::string(suffix))).string();
}

// The target name of a partial file's or a record's name; empty for others.
std::string_view targetOf(std::string_view name) {
  for (std::string_view suffix : {kPartialSuffix, kRecordSuffix})
    if (name.size() > suffix.size() && name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  return {};
}

bool isStale(const std::filesystem::path& path) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(path, ec);
  // A time that cannot be read counts as fresh, so the files stay.
  return !ec && std::filesystem::file_time_type::clock::now() - written > kStaleAfter;
}
}  // namespace

std::string partialPathFor(const std::string& target) { return besideTarget(target, kPartialSuffix); }

std::string resumeRecordPathFor(const std::string& target) { return besideTarget(target, kRecordSuffix); }

void removeStalePartials(const std::string& folder, const std::function<bool(std::string_view)>& isOurTarget) {
  const std::filesystem::path base(folder.empty() ? "." : folder);
  std::error_code ec;
  std::filesystem::directory_iterator it(base, ec);
  for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string_view target = targetOf(name);
    std::error_code ignored;
    if (target.empty() || !isOurTarget(target) || !it->is_regular_file(ignored)) continue;
    const std::string targetPath = (base / target).string();
    // A partial counts by its own age; a record alone by the record's.
    const std::filesystem::path partial = partialPathFor(targetPath);
    const bool hasPartial = std::filesystem::exists(partial, ignored);
    // A fresh partial shields an older record. Once a pair is removed, a record entry still listed
    // has no readable time and is passed over.
    if (isStale(hasPartial ? partial : it->path())) PartialFile::removeIfUnheld(targetPath);
  }
}

void removeStalePartials(const SharedState& state, const std::string& workingFolder) {
  removeStalePartials(state.downloadFolder, [&state](std::string_view name) {
    if (!name.ends_with(".mp3")) return false;
    for (StationIndex k = 0; k < kStationCount; ++k) {
      if (stationInfo(k).naming == NamingRule::None) continue;  // never saves a file
      const std::string& prefix = state.stationPrefix[static_cast<std::size_t>(k)];
      // An empty prefix would match every name. The 4 is ".mp3": with prefix "abc", "abc.mp3" is
      // refused and "abc1.mp3" accepted.
      if (!prefix.empty() && name.size() > prefix.size() + 4 && name.starts_with(prefix)) return true;
    }
    return false;
  });
  // Without this test an empty folder would be scanned as ".".
  if (!workingFolder.empty())
    removeStalePartials(workingFolder, [](std::string_view name) { return name == kTempFileName; });
}

}  // namespace zelvarin
