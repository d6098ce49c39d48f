// SPDX-License-Identifier: GPL-3.0-or-later
// Where the partial file and the resume record of a download's target lie.

#include "downloads/partial_paths.h"

#include <algorithm>
#include <filesystem>

namespace zelvarin {

namespace {
constexpr std::string_view kPartialSuffix = ".zelvarin-part";
constexpr std::string_view kRecordSuffix = ".zelvarin-resume";
constexpr std::size_t kMaxFileName = 255;

// `target`'s file name + `suffix`, the part before the extension cut (on a
// character boundary) so that the whole stays within the name limit.
std::string besideTarget(const std::string& target, std::string_view suffix) {
  const std::filesystem::path path(target);
  std::string name = path.filename().string();
  const std::size_t room = kMaxFileName - std::max(kPartialSuffix.size(), kRecordSuffix.size());
  if (name.size() > room) {
    const std::string extension = path.extension().string();
    std::size_t cut = room - std::min(extension.size(), room);
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name = name.substr(0, cut) + extension;
  }
  return (path.parent_path() / (name + std::string(suffix))).string();
}
}  // namespace

std::string partialPathFor(const std::string& target) { return besideTarget(target, kPartialSuffix); }

std::string resumeRecordPathFor(const std::string& target) { return besideTarget(target, kRecordSuffix); }

std::string_view targetNameOf(std::string_view name) {
  for (std::string_view suffix : {kPartialSuffix, kRecordSuffix})
    if (name.size() > suffix.size() && name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  return {};
}

}  // namespace zelvarin
