// SPDX-License-Identifier: GPL-3.0-or-later
// The history file's reader: any text, cut anywhere, and what it writes back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "feeds/feed_history.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<zelvarin::HadLine> lines = zelvarin::readHistoryText(text);
  std::size_t breaks = 0;
  for (const char c : text) breaks += c == '\n';
  FUZZ_CHECK(lines.size() <= breaks);
  std::string written;
  for (const zelvarin::HadLine& line : lines) {
    FUZZ_CHECK(!line.station.empty() && !line.feed.empty() && !line.id.empty());
    const std::string one = zelvarin::historyLineText(line);
    // One line of three fields, whatever bytes the fields hold.
    FUZZ_CHECK(one.find('\n') == one.size() - 1);
    std::size_t tabs = 0;
    for (const char c : one) tabs += c == '\t';
    FUZZ_CHECK(tabs == 2);
    written += one;
  }
  // What is written reads back as it was, and a cut last line takes
  // nothing from the lines before it.
  FUZZ_CHECK(zelvarin::readHistoryText(written) == lines);
  if (!written.empty()) {
    const std::vector<zelvarin::HadLine> cut = zelvarin::readHistoryText(written.substr(0, written.size() - 1));
    FUZZ_CHECK(cut.size() + 1 == lines.size() && std::equal(cut.begin(), cut.end(), lines.begin()));
  }
  return 0;
}
