// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar dates: reading, writing, shifting and naming their days.

#include "text/dates.h"

#include <chrono>
#include <cstdio>

#include "text/own_text.h"
#include "text/text.h"

namespace zelvarin {

namespace {

// Converts without checking: 2023-02-30 goes through as well, and only ok() on the result tells
// that no such day exists.
std::chrono::year_month_day toChrono(const Date& d) {
  return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
         std::chrono::day{static_cast<unsigned>(d.day)};
}

Date fromChrono(const std::chrono::year_month_day& ymd) {
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Reads 1 to `maxDigits` digits at `pos`; advances it.
std::optional<int> readNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
  const std::size_t start = pos;
  // The callers ask for four digits at most, so the value stays within 9999 and cannot overflow.
  int value = 0;
  while (pos < text.size() && pos - start < maxDigits && isDigit(text[pos])) value = value * 10 + (text[pos++] - '0');
  if (pos == start) return std::nullopt;
  return value;
}

bool isDateSeparator(char c) { return c == '-' || c == '/' || c == '.'; }

constexpr int kFirstYear = 100;  // the calendar the program has always read
constexpr int kLastYear = 9999;

}  // namespace

DayAbbreviations standardDayAbbreviations() {
  return {"",
          ownText("dates", "Di"),
          ownText("dates", "Lu"),
          ownText("dates", "Ma"),
          ownText("dates", "Me"),
          ownText("dates", "Jx"),
          ownText("dates", "Ve"),
          ownText("dates", "Sa")};
}

std::optional<Date> parseDate(std::string_view text) {
  std::size_t pos = 0;
  const std::size_t yearStart = pos;
  const auto year = readNumber(text, pos, 4);
  // The width is kept because the number alone cannot tell "24" from "0024": the first means 2024,
  // the second is year 24 and fails the range check below.
  const std::size_t yearDigits = pos - yearStart;
  if (!year || pos >= text.size() || !isDateSeparator(text[pos])) return std::nullopt;
  // Whichever separator comes first must come again, so "2024/03/09" is read and "2024-03/09" is
  // not.
  const char separator = text[pos++];
  const auto month = readNumber(text, pos, 2);
  if (!month || pos >= text.size() || text[pos] != separator) return std::nullopt;
  ++pos;
  const auto day = readNumber(text, pos, 2);
  // The day must end the text: "2024-03-09x" is refused rather than read up to the "x".
  if (!day || pos != text.size()) return std::nullopt;
  if (yearDigits == 3 || yearDigits == 1) return std::nullopt;
  const Date date{yearDigits == 2 ? 2000 + *year : *year, *month, *day};
  if (date.year < kFirstYear || date.year > kLastYear) return std::nullopt;
  // Digit counts let through month 13 or 2023-02-29; the calendar check refuses them, leap years
  // included.
  if (!toChrono(date).ok()) return std::nullopt;
  return date;
}

int dayOfWeek(const Date& date) {
  // The weekday comes from the day count since the epoch. c_encoding() gives 0 for Sunday, so
  // adding 1 matches the indexes of DayAbbreviations: 2024-03-09, a Saturday, gives 6 + 1 = 7.
  const std::chrono::weekday wd{std::chrono::sys_days{toChrono(date)}};
  return static_cast<int>(wd.c_encoding()) + 1;
}

std::string formatDate(const Date& date) {
  // Ten characters and the closing zero fit for years up to 9999; snprintf cuts off whatever would
  // go past the buffer.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
  return buffer;
}

std::string dateWithDay(std::string_view text, const DayAbbreviations& days) {
  const auto d = text.substr(0, 10);
  const auto date = parseDate(d);
  if (!date) return "error";
  // The date is repeated as it was written, not reformatted: "2024/03/09" becomes "2024/03/09(Sa)"
  // with the standard abbreviations.
  std::string out(d);
  out += '(';
  out += days[static_cast<std::size_t>(dayOfWeek(*date))];
  out += ')';
  return out;
}

std::optional<Date> addDays(const Date& date, int days) {
  using std::chrono::sys_days;
  // Compared as day counts: a year_month_day far outside the calendar wraps
  // its year around.
  const sys_days shifted = sys_days{toChrono(date)} + std::chrono::days{days};
  // Both end days are still allowed: 9999-12-30 plus 1 is a date, 9999-12-31 plus 1 is nothing.
  if (shifted < sys_days{toChrono({kFirstYear, 1, 1})} || shifted > sys_days{toChrono({kLastYear, 12, 31})})
    return std::nullopt;
  return fromChrono(std::chrono::year_month_day{shifted});
}

std::string shiftDate(int days, std::string_view dateText) {
  const auto date = parseDate(dateText);
  if (!date) return "--";
  // Counting in days carries over months and leap days: 2024-02-28 shifted by 2 is 2024-03-01. A
  // result outside the calendar gives "--", just like unreadable text.
  const auto shifted = addDays(*date, days);
  return shifted ? formatDate(*shifted) : "--";
}

}  // namespace zelvarin
