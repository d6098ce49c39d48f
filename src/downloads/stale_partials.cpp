// The start-up clean-up of partial files and resume records nobody came back for.

#include "downloads/stale_partials.h"

#include <chrono>
#include <filesystem>

#include "app/shared_state.h"
#include "app/station_table.h"
#include "downloads/partial_file.h"
#include "downloads/partial_paths.h"

namespace zelvarin {

namespace {
constexpr auto kStaleAfter = std::chrono::hours(24 * 7);

bool isStale(const std::filesystem::path& path) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(path, ec);
  return !ec && std::filesystem::file_time_type::clock::now() - written > kStaleAfter;
}
}  // namespace

void removeStalePartials(const std::string& folder, const std::function<bool(std::string_view)>& isOurTarget) {
  const std::filesystem::path base(folder.empty() ? "." : folder);
  std::error_code ec;
  std::filesystem::directory_iterator it(base, ec);
  for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string_view target = targetNameOf(name);
    std::error_code ignored;
    if (target.empty() || !isOurTarget(target) || !it->is_regular_file(ignored)) continue;
    const std::string targetPath = (base / target).string();
    // A partial counts by its own age; a record alone by the record's.
    const std::filesystem::path partial = partialPathFor(targetPath);
    const bool hasPartial = std::filesystem::exists(partial, ignored);
    if (isStale(hasPartial ? partial : it->path())) PartialFile::removeIfUnheld(targetPath);
  }
}

void removeStalePartials(const SharedState& state, const std::string& workingFolder) {
  removeStalePartials(state.downloadFolder, [&state](std::string_view name) {
    if (!name.ends_with(".mp3")) return false;
    for (StationIndex k = 0; k < kStationCount; ++k) {
      if (stationInfo(k).naming == NamingRule::None) continue;  // never saves a file
      const std::string& prefix = state.stationPrefix[static_cast<std::size_t>(k)];
      if (!prefix.empty() && name.size() > prefix.size() + 4 && name.starts_with(prefix)) return true;
    }
    return false;
  });
  if (!workingFolder.empty())
    removeStalePartials(workingFolder, [](std::string_view name) { return name == kTempFileName; });
}

}  // namespace zelvarin
