// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/dates.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace zelvarin {
namespace {

// Checks date text through two tables of cases and one direct test of weekday numbers. GoogleTest
// runs each row as its own test. Bad input is reported in the returned text, "error" from
// dateWithDay and "--" from shiftDate, so refusals sit in the same tables as results.
struct DayCase {
  std::string text;
  std::string expected;
};

class DateWithDayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(DateWithDayTest, AddsTheDayOrSaysError) {
  EXPECT_EQ(dateWithDay(GetParam().text, standardDayAbbreviations()), GetParam().expected);
}

// Text after a complete date is dropped, but a bad character inside it is an error. The February
// 29 rows pin the century rule: 1900 has no such day, 2000 does.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateWithDayTest,
    ::testing::Values(DayCase{"2008-02-24", "2008-02-24(Di)"}, DayCase{"2008-02-24 and more", "2008-02-24(Di)"},
                      DayCase{"2013-03-01", "2013-03-01(Ve)"}, DayCase{"2013-03-02", "2013-03-02(Sa)"},
                      DayCase{"2008-02-29", "2008-02-29(Ve)"}, DayCase{"2009-02-29", "error"},
                      DayCase{"1900-02-29", "error"}, DayCase{"2000-02-29", "2000-02-29(Ma)"},
                      DayCase{"2008-13-01", "error"}, DayCase{"2008-02", "error"}, DayCase{"", "error"},
                      DayCase{"abcdefghij", "error"}, DayCase{"2008-02-2x", "error"}),
    [](const auto& info) { return testing::caseNameFrom(info.param.text); });

struct ShiftCase {
  int days;
  std::string text;
  std::string expected;
};

class ShiftDateTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftDateTest, MovesAcrossMonthsAndYears) {
  EXPECT_EQ(shiftDate(GetParam().days, GetParam().text), GetParam().expected);
}

// Stepping below year 100 or above 9999 gives "--". The last two rows are day counts far beyond
// that range, the final one being the lowest int.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftDateTest,
    ::testing::Values(ShiftCase{-1, "2008-03-01", "2008-02-29"}, ShiftCase{-1, "2009-03-01", "2009-02-28"},
                      ShiftCase{-1, "2009-01-01", "2008-12-31"}, ShiftCase{1, "2008-12-31", "2009-01-01"},
                      ShiftCase{-6, "2013-01-02", "2012-12-27"}, ShiftCase{0, "13-3-1", "2013-03-01"},
                      ShiftCase{366, "2012-01-01", "2013-01-01"}, ShiftCase{1, "not a date", "--"},
                      ShiftCase{1, "", "--"}, ShiftCase{1, "9999-12-31", "--"}, ShiftCase{-1, "0100-01-01", "--"},
                      ShiftCase{25522514, "2011-03-01", "--"}, ShiftCase{-2147483647 - 1, "2011-03-01", "--"}),
    [](const auto& info) {
      // Widened before the sign is dropped, since negating the lowest int would overflow. The
      // count is part of the name because 2011-03-01 occurs twice and GoogleTest needs unique
      // names.
      const long long days = info.param.days;
      return testing::caseNameFrom(info.param.text) + (days < 0 ? "_minus" : "_plus") +
             std::to_string(days < 0 ? -days : days);
    });

TEST(DayOfWeek, SundayIsOneSaturdaySeven) {
  EXPECT_EQ(dayOfWeek({2008, 2, 24}), 1);
  EXPECT_EQ(dayOfWeek({2008, 3, 1}), 7);
  const auto days = standardDayAbbreviations();
  // The result of dayOfWeek indexes this list directly, so Sunday sits at 1, not 0.
  EXPECT_EQ(days[1], "Di");
  EXPECT_EQ(days[7], "Sa");
}

}  // namespace
}  // namespace zelvarin
