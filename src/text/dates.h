// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar dates: reading, writing, shifting and naming their days.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelvarin {

// A calendar day; the clock's today and a feed item's day.
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Day abbreviations, index 1 = Sunday .. 7 = Saturday (index 0 unused).
using DayAbbreviations = std::array<std::string, 8>;
// The translations' context of the day abbreviations, where a window shows
// them in a caption of its own (entries keep them as written).
inline constexpr const char* kDayTexts = "dates";
DayAbbreviations standardDayAbbreviations();

// Reads yyyy-mm-dd (also y-m-d with "-", "/" or "." between, a two-digit
// year meaning 20yy); nothing for a text that is no calendar date.
std::optional<Date> parseDate(std::string_view text);

// 1 = Sunday .. 7 = Saturday.
int dayOfWeek(const Date& date);

// yyyy-mm-dd.
std::string formatDate(const Date& date);

// The first ten characters of `text`, "(", the day's abbreviation, ")";
// "error" when they are no date.
std::string dateWithDay(std::string_view text, const DayAbbreviations& days);

// The date `days` after `dateText` as yyyy-mm-dd; "--" when unreadable.
std::string shiftDate(int days, std::string_view dateText);

// The date `days` after `date`; nothing when that falls outside the years
// 100 to 9999 the calendar reads.
std::optional<Date> addDays(const Date& date, int days);

}  // namespace zelvarin
