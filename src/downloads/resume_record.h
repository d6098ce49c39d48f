// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvarin {

// What a later try needs to continue a broken download: kept in a small
// text file beside the partial file.
struct ResumeRecord {
  std::string url;          // the address the bytes came from
  std::string validator;    // the server's ETag or Last-Modified for them
  std::int64_t total = -1;  // the whole file's length as announced, -1 unknown
  std::int64_t length = 0;  // bytes known to be on disk
};

std::string formatResumeRecord(const ResumeRecord& record);
// Nothing for a text that is not a whole record (cut short by a crash,
// or not one at all).
std::optional<ResumeRecord> parseResumeRecord(std::string_view text);

}  // namespace zelvarin
