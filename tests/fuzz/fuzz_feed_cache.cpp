// SPDX-License-Identifier: GPL-3.0-or-later
// A kept feed answer's file: any text, and what it writes back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "feeds/feed_cache.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<zelvarin::KeptAnswer> answer = zelvarin::readKeptAnswer(text)) {
    FUZZ_CHECK(!answer->address.empty());
    // There is one way to write an answer: what was read is written back
    // byte for byte.
    FUZZ_CHECK(zelvarin::keptAnswerText(*answer) == text);
  }
  // Any four fields and body, bytes of every kind, read back as they were.
  const std::size_t quarter = size / 5;
  const zelvarin::KeptAnswer made{
      "a" + std::string(text.substr(0, quarter)), std::string(text.substr(quarter, quarter)),
      std::string(text.substr(2 * quarter, quarter)), std::string(text.substr(3 * quarter, quarter)),
      std::string(text.substr(4 * quarter))};
  FUZZ_CHECK(zelvarin::readKeptAnswer(zelvarin::keptAnswerText(made)) == made);
  return 0;
}
