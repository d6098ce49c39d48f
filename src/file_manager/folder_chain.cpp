// SPDX-License-Identifier: GPL-3.0-or-later
// The folders the file manager's folder list shows.

#include "file_manager/folder_chain.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/services.h"
#include "text/paths.h"
#include "text/text.h"

namespace zelvarin {

namespace {

namespace fs = std::filesystem;

std::string child(const std::string& folder, const std::string& name) { return withTrailingSeparator(folder) + name; }

std::vector<std::string> subFoldersOf(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> found;  // (lower-case name, name)
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (!it->is_directory(entryError)) continue;
    std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    found.emplace_back(lowerAscii(name), std::move(name));
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> out;
  out.reserve(found.size());
  for (const auto& f : found) out.push_back(child(folder, f.second));
  return out;
}

}  // namespace

std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == kSeparator) path.pop_back();
  return path;
}

bool folderIsUnder(const std::string& folder, const std::string& root) {
  if (root.empty() || folder.compare(0, root.size(), root) != 0) return false;
  return folder.size() == root.size() || root.back() == kSeparator || folder[root.size()] == kSeparator;
}

std::string folderOnVolume(const std::string& current, const std::string& root, Disk& disk) {
  return !current.empty() && disk.volumeRoot(current) == root ? current : root;
}

std::optional<FolderChain> readFolderChain(const std::string& folder, const std::string& volumeRoot) {
  if (folder.empty()) return std::nullopt;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  const fs::path absolute = fs::absolute(folder, ec);
  if (ec) return std::nullopt;
  const std::string current = withoutTrailingSeparator(absolute.lexically_normal().string());

  const std::string root = withoutTrailingSeparator(volumeRoot);
  const std::string start = folderIsUnder(current, root) ? root : std::string(1, kSeparator);

  FolderChain out;
  out.chain.push_back(start);
  std::size_t at = start.size();
  while (at < current.size()) {
    if (current[at] == kSeparator) ++at;
    const std::size_t next = current.find(kSeparator, at);
    const std::size_t end = next == std::string::npos ? current.size() : next;
    out.chain.push_back(current.substr(0, end));
    at = end;
  }
  out.subFolders = subFoldersOf(current);
  return out;
}

}  // namespace zelvarin
