// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up clean-up of partial files and resume records nobody came back for.

#include "downloads/stale_partials.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/save_names.h"
#include "app/shared_state.h"
#include "app/station_table.h"
#include "downloads/partial_file.h"
#include "downloads/partial_paths.h"

namespace zelvarin {

namespace {
constexpr auto kStaleAfter = std::chrono::hours(24 * 7);

// The name's own age: a link's, not that of what it points at.
bool isStale(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return false;
  const auto written = std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
  return std::chrono::system_clock::now() - written > kStaleAfter;
}

// What the clean-up may remove: a regular file, or a link (never followed).
bool isFileOrLink(const std::filesystem::directory_entry& entry) {
  std::error_code ec;
  const auto type = entry.symlink_status(ec).type();
  return !ec && (type == std::filesystem::file_type::regular || type == std::filesystem::file_type::symlink);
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
    if (target.empty() || !isOurTarget(target) || !isFileOrLink(*it)) continue;
    const std::string targetPath = (base / target).string();
    // A partial counts by its own age; a record alone by the record's.
    const std::filesystem::path partial = partialPathFor(targetPath);
    const bool hasPartial = std::filesystem::exists(std::filesystem::symlink_status(partial, ignored));
    if (isStale(hasPartial ? partial : it->path())) PartialFile::removeIfUnheld(targetPath);
  }
}

void removeStalePartials(const SharedState& state, const std::string& workingFolder) {
  removeStalePartials(state.downloadFolder, [&state](std::string_view name) {
    const auto extension = std::find_if(kSavedExtensions.begin(), kSavedExtensions.end(),
                                        [name](std::string_view e) { return name.ends_with(e); });
    if (extension == kSavedExtensions.end()) return false;
    for (const StationIndex k : allStations()) {
      if (stationInfo(k).naming == NamingRule::None) continue;  // never saves a file
      const std::string& prefix = state.stationPrefix[static_cast<std::size_t>(k)];
      if (!prefix.empty() && name.size() > prefix.size() + extension->size() && name.starts_with(prefix)) return true;
    }
    return false;
  });
  if (!workingFolder.empty())
    removeStalePartials(workingFolder, [](std::string_view name) { return name == kTempFileName; });
}

}  // namespace zelvarin
