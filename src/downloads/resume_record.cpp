// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a resume record.

#include "downloads/resume_record.h"

#include <charconv>

namespace zelvarin {

namespace {
constexpr std::string_view kFirstLine = "zelvarin-resume 1";
constexpr std::string_view kLastLine = "end";

// Takes the next line of `text` if it is `key` + " " + value; the value.
std::optional<std::string_view> field(std::string_view& text, std::string_view key) {
  const auto newline = text.find('\n');
  // A line without its newline may be cut short: "length 41" could be the start of a longer
  // number.
  if (newline == std::string_view::npos) return std::nullopt;
  std::string_view line = text.substr(0, newline);
  text.remove_prefix(newline + 1);
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') return std::nullopt;
  return line.substr(key.size() + 1);
}

std::optional<std::int64_t> number(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole value must be digits with an optional minus, so "12x" fails. -1 passes because it
  // stands for an unknown total.
  if (ec != std::errc() || end != text->data() + text->size() || value < -1) return std::nullopt;
  return value;
}
}  // namespace

// Values go in unescaped, so a line break inside one would shift the fields;
// PartialFile::writeRecord refuses such an address beforehand.
std::string formatResumeRecord(const ResumeRecord& record) {
  std::string out(kFirstLine);
  out += "\nurl " + record.url;
  out += "\nvalidator " + record.validator;
  out += "\ntotal " + std::to_string(record.total);
  out += "\nlength " + std::to_string(record.length);
  out += '\n';
  out += kLastLine;
  out += '\n';
  return out;
}

std::optional<ResumeRecord> parseResumeRecord(std::string_view text) {
  if (!text.starts_with(kFirstLine) || text.size() == kFirstLine.size() || text[kFirstLine.size()] != '\n')
    return std::nullopt;
  text.remove_prefix(kFirstLine.size() + 1);
  ResumeRecord record;
  // Each call consumes one line, so these four must stay in the order formatResumeRecord writes
  // them.
  const auto url = field(text, "url");
  const auto validator = field(text, "validator");
  const auto total = number(field(text, "total"));
  const auto length = number(field(text, "length"));
  // The remainder must be exactly the end line, which also rejects leftover bytes when a longer
  // record was overwritten in place but not yet truncated. An empty validator still parses.
  if (!url || !validator || !total || !length || *length < 0 || text != std::string(kLastLine) + "\n")
    return std::nullopt;
  record.url = *url;
  record.validator = *validator;
  record.total = *total;
  record.length = *length;
  return record;
}

}  // namespace zelvarin
