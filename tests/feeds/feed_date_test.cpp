// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_date.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_names.h"
#include "text/dates.h"

namespace zelvarin {
namespace {

// Runs a table of date texts through readFeedDate and compares each day found, formatted again,
// with the one expected. Accepted and refused texts share one test body, because a missing date is
// turned into the empty string that the table uses for "none". A new format or refusal therefore
// needs only another row.
struct DateCase {
  const char* name;
  const char* text;
  const char* day;  // yyyy-mm-dd, or "" for none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DateCase. Without it, a failing case would be shown as the raw bytes of the struct.
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class FeedDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(FeedDateTest, ReadsTheDayAsWritten) {
  const auto& c = GetParam();
  const auto date = readFeedDate(c.text);
  // The date is dereferenced only when there is one. The text is added to the message because the
  // two days alone would not tell which input was misread.
  EXPECT_EQ(date ? formatDate(*date) : "", c.day) << c.text;
}

// Two-digit years turn at 50: 49 becomes 2049 and 50 becomes 1950. The zone never moves the day:
// 00:30 at +1100 on 1 March is 13:30 on 28 February in UTC, yet 1 March is expected. Refused texts
// must give no date rather than a near one, so 29 February 2013 does not roll over into March.
// Names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Texts, FeedDateTest,
    ::testing::Values(
        DateCase{"rss", "Fri, 01 Mar 2013 18:00:00 +0100", "2013-03-01"},
        // Late in the evening west of Greenwich is already the next day in UTC: the feed's day counts.
        DateCase{"rssLateWest", "Thu, 28 Feb 2013 23:30:00 -0500", "2013-02-28"},
        DateCase{"rssEarlyEast", "Fri, 01 Mar 2013 00:30:00 +1100", "2013-03-01"},
        DateCase{"rssWithoutDayName", "1 Mar 2013 18:00 GMT", "2013-03-01"},
        DateCase{"rssDayNameWithoutComma", "Fri 01 Mar 2013 18:00:00 GMT", "2013-03-01"},
        DateCase{"rssFullMonthAnyCase", "Friday, 01 MARCH 2013", "2013-03-01"},
        DateCase{"rssHyphens", "01-Mar-2013 18:00", "2013-03-01"},
        DateCase{"rssTwoDigitYear", "Fri, 01 Mar 13 18:00:00 GMT", "2013-03-01"},
        DateCase{"rssTwoDigitYearOfTheLastCentury", "Sun, 07 Mar 99 18:00:00 GMT", "1999-03-07"},
        DateCase{"twoDigitYearBelowThePivot", "01 Mar 49", "2049-03-01"},
        DateCase{"twoDigitYearAtThePivot", "01 Mar 50", "1950-03-01"},
        DateCase{"surroundingWhiteSpace", "\n\t Fri, 01 Mar 2013 18:00:00 GMT \n", "2013-03-01"},
        DateCase{"atom", "2013-03-01T18:00:00+01:00", "2013-03-01"},
        DateCase{"atomLateWest", "2013-02-28T23:30:00-05:00", "2013-02-28"},
        DateCase{"atomUtc", "2013-03-01T00:00:00Z", "2013-03-01"}, DateCase{"dateAlone", "2013-03-01", "2013-03-01"},
        DateCase{"leapDay", "29 Feb 2012", "2012-02-29"}, DateCase{"noLeapDay", "29 Feb 2013", ""},
        DateCase{"noSuchDay", "2013-02-30T10:00:00Z", ""}, DateCase{"noSuchMonth", "01 Mrz 2013", ""},
        DateCase{"threeDigitYear", "01 Mar 201", ""}, DateCase{"dayTooLong", "001 Mar 2013", ""},
        DateCase{"yearRunsOn", "01 Mar 20134", ""}, DateCase{"noYearBeforeTheTime", "Fri, 01 Mar 18:00:00 GMT", ""},
        DateCase{"isoRunsOn", "2013-03-011", ""}, DateCase{"shortIso", "2013-3-1", ""},
        DateCase{"slashes", "2013/03/01", ""}, DateCase{"empty", "", ""}, DateCase{"words", "hodiaux", ""}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
