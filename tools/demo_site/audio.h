// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace zelvarin::demo {

// Speaks sentences into MP3 clips with espeak-ng (voice "eo") and lame
// (128 kbps, constant bit rate), at least kShortestSeconds long, and keeps
// them in a cache folder so each is made once.
class AudioMaker {
 public:
  static constexpr double kShortestSeconds = 5.0;

  explicit AudioMaker(std::filesystem::path cacheFolder);

  // Empty when both programs are on PATH; otherwise what is missing and how
  // to install it.
  const std::string& missing() const { return missing_; }

  // The clip of `sentence`, made now when the cache has none yet. Nothing,
  // with `error` set, when it cannot be made.
  std::optional<std::filesystem::path> clip(const std::string& sentence, std::string& error);

 private:
  std::filesystem::path cache_;
  std::string missing_;
  std::mutex making_;  // one clip at a time: each goes through the same scratch names
};

}  // namespace zelvarin::demo
