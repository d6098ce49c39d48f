// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_date.h"

#include <array>

#include "text/dates.h"
#include "text/text.h"

namespace zelvarin {
namespace {

// These three tests know ASCII only: they do not depend on the locale, and a negative char is
// simply no match.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void skipSpaces(std::string_view& text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
}

// The leading run of characters that pass `test`, taken off `text`.
template <typename Test>
std::string_view takeWhile(std::string_view& text, Test test) {
  std::size_t n = 0;
  while (n < text.size() && test(text[n])) ++n;
  // The run points into the caller's characters, so it stays valid after `text` moves on.
  const std::string_view run = text.substr(0, n);
  text.remove_prefix(n);
  return run;
}

// Expects digits only, and few of them: the callers check the length first, at most four, so the
// int cannot overflow.
int numberOf(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// 1 to 12 from a month's name or its first three letters; 0 for none.
int monthNamed(std::string_view name) {
  static constexpr std::array<std::string_view, 12> months{"jan", "feb", "mar", "apr", "may", "jun",
                                                           "jul", "aug", "sep", "oct", "nov", "dec"};
  // Only three letters count, so "Sep", "Sept" and "September" all give 9.
  if (name.size() < 3) return 0;
  for (std::size_t i = 0; i < months.size(); ++i)
    if (equalsIgnoringCase(name.substr(0, 3), months[i])) return static_cast<int>(i) + 1;
  return 0;
}

// The trip through text leaves it to parseDate whether the numbers make a date; isoDate can pass a
// month of 13 this far.
std::optional<Date> checked(int year, int month, int day) { return parseDate(formatDate(Date{year, month, day})); }

// yyyy-mm-dd, then the end or anything but a digit (the time, "T...").
std::optional<Date> isoDate(std::string_view text) {
  // The length comes first, since the tests below read up to index 9.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!isDigit(text[i])) return std::nullopt;
  // "2024-05-01T10:00" passes, "2024-05-011" does not.
  if (text.size() > 10 && isDigit(text[10])) return std::nullopt;
  return checked(numberOf(text.substr(0, 4)), numberOf(text.substr(5, 2)), numberOf(text.substr(8, 2)));
}

// [day name[,]] d[d] month yy[yy], with blanks or "-" between.
std::optional<Date> mailDate(std::string_view text) {
  const auto separator = [](char c) { return isSpace(c) || c == '-'; };
  if (!text.empty() && isLetter(text.front())) {
    // The day name is skipped unread, so a wrong one does not matter.
    takeWhile(text, isLetter);
    if (!text.empty() && text.front() == ',') text.remove_prefix(1);
    skipSpaces(text);
  }
  const std::string_view day = takeWhile(text, isDigit);
  // takeWhile both checks for the separator and removes it, so it must run after the day is taken
  // and before the month.
  if (day.empty() || day.size() > 2 || takeWhile(text, separator).empty()) return std::nullopt;
  const int month = monthNamed(takeWhile(text, isLetter));
  if (month == 0 || takeWhile(text, separator).empty()) return std::nullopt;
  const std::string_view year = takeWhile(text, isDigit);
  if (year.size() != 2 && year.size() != 4) return std::nullopt;
  if (!text.empty() && !isSpace(text.front())) return std::nullopt;
  int y = numberOf(year);
  // 49 becomes 2049 and 50 becomes 1950; a four-digit year stays as written.
  if (year.size() == 2) y += y < 50 ? 2000 : 1900;
  return checked(y, month, numberOf(day));
}

}  // namespace

std::optional<Date> readFeedDate(std::string_view text) {
  skipSpaces(text);
  // isoDate works on its own copy of the view, so after a failure mailDate still sees the whole
  // text.
  if (auto date = isoDate(text)) return date;
  return mailDate(text);
}

}  // namespace zelvarin
