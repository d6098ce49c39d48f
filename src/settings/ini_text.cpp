// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and changing the settings file's INI text.

#include "settings/ini_text.h"

#include <vector>

#include "text/text.h"

namespace zelvarin {

namespace {

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

struct Line {
  std::size_t begin;  // first byte of the line
  std::size_t end;    // one past its last byte, without "\r\n" or "\n"
  std::size_t next;   // first byte of the following line
};

// U+FEFF, the byte-order mark, in UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the first line starts: after a byte-order mark, if any.
std::size_t firstLineStart(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// The line break the text's first line ends in; "\n" when it has none.
std::string_view lineBreakOf(std::string_view text) {
  const auto nl = text.find('\n');
  return nl != std::string_view::npos && nl > 0 && text[nl - 1] == '\r' ? "\r\n" : "\n";
}

// The line break of the line that ends at `pos`, so that a line put there
// ends as its neighbour does; the first line's when no complete line ends
// there.
std::string_view lineBreakBefore(std::string_view text, std::size_t pos) {
  if (pos == 0 || text[pos - 1] != '\n') return lineBreakOf(text);
  return pos > 1 && text[pos - 2] == '\r' ? "\r\n" : "\n";
}

// Walks the lines of a text without copying it.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text), pos_(firstLineStart(text)) {}
  bool next(Line& line) {
    if (pos_ >= text_.size()) return false;
    const auto nl = text_.find('\n', pos_);
    line.begin = pos_;
    line.next = nl == std::string_view::npos ? text_.size() : nl + 1;
    line.end = nl == std::string_view::npos ? text_.size() : nl;
    if (line.end > line.begin && text_[line.end - 1] == '\r') --line.end;
    pos_ = line.next;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_;
};

// The section named by a header line, or nothing for other lines.
std::optional<std::string_view> sectionHeader(std::string_view line) {
  const auto t = trimmed(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const auto close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trimmed(t.substr(1, close - 1));
}

bool isComment(std::string_view line) {
  const auto t = trimmed(line);
  return !t.empty() && (t.front() == ';' || t.front() == '#');
}

bool isKeyLine(std::string_view line, std::string_view key, std::string_view* value) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  if (!equalsIgnoringCase(trimmed(line.substr(0, eq)), key)) return false;
  if (value) *value = trimmed(line.substr(eq + 1));
  return true;
}

// Visits each line inside every copy of `section` (header lines excluded),
// in file order, until `visit` returns false.
template <typename Visit>
void forEachSectionLine(std::string_view text, std::string_view section, Visit visit) {
  LineCursor cursor(text);
  Line line{};
  bool inSection = false;
  while (cursor.next(line)) {
    const auto content = text.substr(line.begin, line.end - line.begin);
    if (const auto header = sectionHeader(content)) {
      inSection = equalsIgnoringCase(*header, section);
      continue;
    }
    if (inSection && !visit(content)) return;
  }
}

}  // namespace

std::optional<std::string> iniLookup(std::string_view text, std::string_view section, std::string_view key) {
  std::optional<std::string> found;
  forEachSectionLine(text, section, [&](std::string_view content) {
    std::string_view value;
    if (!isKeyLine(content, key, &value)) return true;
    found = std::string(value);
    return false;
  });
  return found;
}

std::optional<std::string> iniSetting(std::string_view text, std::string_view section, std::string_view key,
                                      std::vector<std::string>& problems) {
  auto value = iniLookup(text, section, key);
  if (!value) return value;
  const auto nul = value->find('\0');
  if (nul == std::string::npos) return value;
  if (value->find_first_not_of('\0', nul) == std::string::npos) {
    value->resize(nul);
    return value;
  }
  std::string shown;
  for (const char c : *value) shown += c == '\0' ? std::string_view("\\0") : std::string_view(&c, 1);
  problems.push_back(std::string(section) + ": " + std::string(key) + "=" + shown + " holds a NUL byte, ignored");
  return std::nullopt;
}

std::vector<std::string> iniKeys(std::string_view text, std::string_view section) {
  std::vector<std::string> keys;
  forEachSectionLine(text, section, [&](std::string_view content) {
    const auto eq = content.find('=');
    if (eq != std::string_view::npos) keys.emplace_back(trimmed(content.substr(0, eq)));
    return true;
  });
  return keys;
}

std::vector<std::string> iniSections(std::string_view text) {
  std::vector<std::string> sections;
  LineCursor cursor(text);
  Line line{};
  while (cursor.next(line))
    if (const auto header = sectionHeader(text.substr(line.begin, line.end - line.begin)))
      sections.emplace_back(*header);
  return sections;
}

std::optional<std::string> iniAssign(std::string_view text, std::string_view section, std::string_view key,
                                     std::string_view value) {
  if (value.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
  value = value.substr(0, value.find('\0'));
  std::string newLine(key);
  newLine += '=';
  newLine += value;

  LineCursor cursor(text);
  Line line{};
  bool inSection = false;
  bool firstSectionDone = false;
  std::optional<std::size_t> insertAt;  // after the first section's last non-blank line
  while (cursor.next(line)) {
    const auto content = text.substr(line.begin, line.end - line.begin);
    if (const auto header = sectionHeader(content)) {
      if (inSection) firstSectionDone = true;
      inSection = equalsIgnoringCase(*header, section);
      if (inSection && !insertAt) insertAt = line.next;
      continue;
    }
    if (!inSection) continue;
    if (isKeyLine(content, key, nullptr)) {
      std::string out(text.substr(0, line.begin));
      out += newLine;
      out += text.substr(line.end);
      return out;
    }
    // A comment after the section's last setting most often speaks of
    // what follows it.
    if (!firstSectionDone && !trimmed(content).empty() && !isComment(content)) insertAt = line.next;
  }

  // A last line without a line feed gets a line break before anything is
  // added; after a CR a line feed completes it, so the line reads as before.
  const bool openLastLine = text.size() > firstLineStart(text) && text.back() != '\n';
  const bool endsInCr = text.ends_with('\r');
  const std::string_view closing = endsInCr ? "\n" : lineBreakOf(text);
  const std::string_view lastBreak =
      openLastLine ? (endsInCr ? "\r\n" : lineBreakOf(text)) : lineBreakBefore(text, text.size());
  std::string out(text);
  if (openLastLine && (!insertAt || *insertAt == text.size())) out += closing;
  std::string added;
  if (!insertAt) {
    added += '[';
    added += section;
    added += ']';
    added += lastBreak;
  }
  const std::string_view lineBreak =
      !insertAt || *insertAt == text.size() ? lastBreak : lineBreakBefore(text, *insertAt);
  added += newLine;
  added += lineBreak;
  out.insert(insertAt && *insertAt < text.size() ? *insertAt : out.size(), added);
  return out;
}

std::optional<std::string> iniRemove(std::string_view text, std::string_view section, std::string_view key) {
  std::string out;
  out.reserve(text.size());
  out += text.substr(0, firstLineStart(text));
  LineCursor cursor(text);
  Line line{};
  bool inSection = false;
  bool removed = false;
  while (cursor.next(line)) {
    const auto content = text.substr(line.begin, line.end - line.begin);
    if (const auto header = sectionHeader(content)) {
      inSection = equalsIgnoringCase(*header, section);
    } else if (inSection && isKeyLine(content, key, nullptr)) {
      removed = true;
      continue;
    }
    out += text.substr(line.begin, line.next - line.begin);
  }
  if (!removed) return std::nullopt;
  return out;
}

std::vector<std::string> iniLinesWithoutValue(std::string_view text, std::string_view section) {
  std::vector<std::string> lines;
  forEachSectionLine(text, section, [&](std::string_view content) {
    const std::string_view line = trimmed(content);
    if (!line.empty() && !isComment(line) && line.find('=') == std::string_view::npos) lines.emplace_back(line);
    return true;
  });
  return lines;
}

}  // namespace zelvarin
