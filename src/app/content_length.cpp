// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content_length.h"

#include <charconv>

#include "text/text.h"

namespace zelvarin {

namespace {
// Splits the header at its commas, trims the blanks round each piece and turns each into a number,
// which has to equal the one before it. A header of blanks alone succeeds with no value, whereas
// an empty piece beside a comma fails the whole header.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// One value: digits only, as many as an int64 holds.
std::optional<std::int64_t> decimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (const char c : text)
    if (!isDigit(c)) return std::nullopt;
  std::int64_t value = 0;
  // The digit check has already refused "-5", which from_chars would accept; what is left for it
  // to catch is a number past the int64 range, such as 9223372036854775808.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

Result<std::optional<std::int64_t>> readContentLength(std::string_view header) {
  using Length = Result<std::optional<std::int64_t>>;
  const std::string_view whole = trimmed(header);
  if (whole.empty()) return Length::success(std::nullopt);
  std::optional<std::int64_t> length;
  for (std::string_view rest = whole;;) {
    const std::size_t comma = rest.find(',');
    const std::optional<std::int64_t> value = decimal(trimmed(rest.substr(0, comma)));
    // "5, 5" gives 5 and "5, 6" fails at the second piece; "5," fails too, as decimal refuses the
    // empty rest.
    if (!value || (length && *length != *value))
      return Length::failure("the server's Content-Length header is not one length in bytes");
    length = value;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return Length::success(length);
}

}  // namespace zelvarin
