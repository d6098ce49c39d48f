// SPDX-License-Identifier: GPL-3.0-or-later
// The settings text reader and writer over any file text and any value.
// Input: a byte that picks the key (and whether there is a file at all),
// then the file text, a part separator and the value.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "settings/ini_text.h"
#include "settings/settings.h"
#include "text/text.h"

namespace zelvarin::fuzz {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::array<std::string_view, 4> kKeys{"mp3", "hozon", "MP3", "other"};
constexpr std::array<std::string_view, 2> kHostKeys{"pola-site", "feed-hub"};

class MemoryStore final : public SettingsStore {
 public:
  std::optional<std::string> load() override { return text; }
  Result<> save(const std::string& t) override {
    text = t;
    return Result<>::success();
  }
  std::optional<std::string> refusal() override { return std::nullopt; }
  std::optional<std::string> text;
};

struct Line {
  std::string_view content;
  std::string_view lineBreak;  // "\n" or "\r\n"; "" or "\r" on the last line
  bool operator==(const Line&) const = default;
};

std::vector<Line> linesOf(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    if (nl == std::string_view::npos) {
      // A CR at the very end closes the last line too.
      const std::size_t end = text.ends_with('\r') ? text.size() - 1 : text.size();
      lines.push_back({text.substr(0, end), text.substr(end)});
      break;
    }
    const std::size_t end = nl > 0 && text[nl - 1] == '\r' ? nl - 1 : nl;
    lines.push_back({text.substr(0, end), text.substr(end, nl + 1 - end)});
    text.remove_prefix(nl + 1);
  }
  return lines;
}

std::string_view withoutMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// Blanks and tabs off both ends, as the reader returns values.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// `after` is `before` with one line set: a key line replaced in place, one
// line put in, or the section and the line added at the end. A line put in
// ends as the line before it does. Only a last line without a line feed may
// gain a line break: `closing`, the first line's, or a line feed after a CR.
bool oneLineSet(const std::vector<Line>& before, const std::vector<Line>& after, std::string_view written,
                std::string_view closing) {
  const auto sameUpTo = [&](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      if (after[i] == before[i]) continue;
      const bool closedLastLine =
          i + 1 == before.size() && after[i].content == before[i].content &&
          after[i].lineBreak == (before[i].lineBreak.empty() ? closing : std::string_view("\r\n")) &&
          before[i].lineBreak.find('\n') == std::string_view::npos;
      if (!closedLastLine) return false;
    }
    return true;
  };
  const auto sameFrom = [&](std::size_t b, std::size_t a) {
    return std::equal(before.begin() + static_cast<long>(b), before.end(), after.begin() + static_cast<long>(a),
                      after.end());
  };
  // A line put in at `d` as the text's lines end there.
  const auto putIn = [&](std::size_t d, std::string_view content) {
    return after[d] == Line{content, d > 0 ? after[d - 1].lineBreak : closing};
  };
  if (after.size() == before.size()) {
    for (std::size_t d = 0; d < after.size(); ++d)
      if (!(after[d] == before[d]))
        return after[d].content == written && after[d].lineBreak == before[d].lineBreak && sameUpTo(d) &&
               sameFrom(d + 1, d + 1);
    return true;  // the line was already as written
  }
  if (after.size() == before.size() + 1) {
    for (std::size_t d = 0; d < after.size(); ++d)
      if (putIn(d, written) && sameUpTo(d) && sameFrom(d, d + 1)) return true;
    return false;
  }
  if (after.size() == before.size() + 2) {
    const std::size_t d = before.size();
    return putIn(d, "[ZELVARIN]") && putIn(d + 1, written) && sameUpTo(d);
  }
  return false;
}

std::string_view lineBreakOf(std::string_view text) {
  const auto nl = text.find('\n');
  return nl != std::string_view::npos && nl > 0 && text[nl - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace
}  // namespace zelvarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvarin;
  using namespace zelvarin::fuzz;
  if (size < 1) return 0;
  const std::string_view key = kKeys[data[0] % kKeys.size()];
  const bool noFile = (data[0] & 0x80) != 0;
  const auto parts = splitInput(data + 1, size - 1);
  const std::string_view value = part(parts, 1);

  MemoryStore store;
  if (!noFile) store.text = std::string(part(parts, 0));
  const std::optional<std::string> before = store.text;
  Settings settings(store);
  FUZZ_CHECK(settings.writeSetting(key, value));

  if (value.find_first_of("\r\n") != std::string_view::npos) {
    FUZZ_CHECK(store.text == before);  // refused: not a byte changes
    return 0;
  }
  FUZZ_CHECK(store.text.has_value());
  const std::string after = *store.text;
  const std::string_view stored = value.substr(0, value.find('\0'));

  // Read back as the reader's rules give it, whatever else the file holds.
  FUZZ_CHECK(settings.readSetting(key, "fallback") == trimmed(stored));
  // Writing the same again changes nothing.
  FUZZ_CHECK(settings.writeSetting(key, value));
  FUZZ_CHECK(*store.text == after);

  // Every other line stays, and so does a byte-order mark.
  const std::string oldText = before.value_or("");
  const std::string_view old = oldText;
  FUZZ_CHECK(old.starts_with(kByteOrderMark) == std::string_view(after).starts_with(kByteOrderMark));
  std::string line(key);
  line += '=';
  line += stored;
  FUZZ_CHECK(oneLineSet(linesOf(withoutMark(old)), linesOf(withoutMark(after)), line, lineBreakOf(old)));
  for (const auto other : kKeys)
    if (!equalsIgnoringCase(other, key))
      FUZZ_CHECK(iniLookup(old, kSettingsSection, other) == iniLookup(after, kSettingsSection, other));
  for (const auto host : kHostKeys)
    FUZZ_CHECK(iniLookup(old, kHostsSection, host) == iniLookup(after, kHostsSection, host));

  // A byte-order mark in front changes neither what is read nor what is written.
  if (!old.starts_with(kByteOrderMark)) {
    const std::string marked = std::string(kByteOrderMark) + std::string(old);
    FUZZ_CHECK(iniLookup(marked, kSettingsSection, key) == iniLookup(old, kSettingsSection, key));
    FUZZ_CHECK(iniAssign(marked, kSettingsSection, key, value) == std::string(kByteOrderMark) + after);
  }
  return 0;
}
