// SPDX-License-Identifier: GPL-3.0-or-later
// The date helpers over any text and any number of days. Input: the date
// text, then (after a part separator) the days as a decimal number.

#include <charconv>
#include <string>

#include "fuzz_input.h"
#include "text/dates.h"

namespace zelvarin::fuzz {
namespace {

bool sameDate(const Date& a, const Date& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

bool isDateText(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

void checkDate(const Date& date) {
  FUZZ_CHECK(date.year >= 100 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
             date.day <= 31);
  const std::string text = formatDate(date);
  FUZZ_CHECK(isDateText(text));
  const auto again = parseDate(text);
  FUZZ_CHECK(again && sameDate(*again, date));
  const int day = dayOfWeek(date);
  FUZZ_CHECK(day >= 1 && day <= 7);
  if (const auto next = addDays(date, 1)) FUZZ_CHECK(dayOfWeek(*next) == day % 7 + 1);
  if (const auto before = addDays(date, -1)) {
    const auto back = addDays(*before, 1);
    FUZZ_CHECK(back && sameDate(*back, date));
  }
}

}  // namespace
}  // namespace zelvarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvarin;
  using namespace zelvarin::fuzz;
  const auto parts = splitInput(data, size);
  const std::string_view text = part(parts, 0);
  const std::string_view daysText = part(parts, 1);
  int days = 0;
  std::from_chars(daysText.data(), daysText.data() + daysText.size(), days);

  const auto date = parseDate(text);
  if (date) checkDate(*date);

  const auto days7 = standardDayAbbreviations();
  const std::string withDay = dateWithDay(text, days7);
  const auto first10 = text.substr(0, 10);
  if (const auto d = parseDate(first10)) {
    FUZZ_CHECK(withDay == std::string(first10) + "(" + days7[static_cast<std::size_t>(dayOfWeek(*d))] + ")");
  } else {
    FUZZ_CHECK(withDay == "error");
  }

  const std::string shifted = shiftDate(days, text);
  if (!date) {
    FUZZ_CHECK(shifted == "--");
    return 0;
  }
  if (shifted == "--") return 0;  // beyond the years the calendar reads
  FUZZ_CHECK(isDateText(shifted));
  const auto moved = parseDate(shifted);
  FUZZ_CHECK(moved.has_value());
  checkDate(*moved);
  // Going back the same number of days gives the date read.
  FUZZ_CHECK(shiftDate(-days, shifted) == formatDate(*date));
  return 0;
}
