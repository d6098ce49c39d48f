// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/listers.h"

#include <gtest/gtest.h>

#include "stations/lister_fixture.h"
#include "support/entries.h"

namespace zelvarin::testing {
namespace {

// Checks how station 1's lister picks proxied .mp3 addresses out of a feed and shows each as a
// date with its weekday. The table rows go through expectListing, which scripts the feed and
// compares entries, URLs and count. A separate test fills the list first, because this lister
// appends to what is there instead of leaving a filled list alone.
constexpr StationIndex kPola = 1;
const std::string kProxy = "http://feed-proxy.test/~r/retradio/~5/";

// The closing quote matters: the lister needs it to find where an address ends, and a proxied
// address with no quote after it stops the walk.
std::string enclosure(const std::string& address) { return "<enclosure url=\"" + address + "\" />\n"; }

class PolaRadioTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(PolaRadioTest, ListsFeedDates) { expectListing(kPola, GetParam()); }

// The date stands right before ".mp3", as day, month and year with either "-" or "." between;
// "01-03-2013" becomes 2013-03-01(Ve), a Friday. Only a repeat of the date just listed is passed
// over, so 1 March appears again once 2 March has come between.
INSTANTIATE_TEST_SUITE_P(
    Feeds, PolaRadioTest,
    ::testing::Values(
        ListerCase{"dateWithDayAndMark",
                   {enclosure(kProxy + "a/01-03-2013.mp3") + enclosure(kProxy + "b/02.03.2013.mp3")},
                   {"pola-2013-03-01.mp3"},
                   {"2013-03-01(Ve)*", "2013-03-02(Sa)"},
                   {kProxy + "a/01-03-2013.mp3", kProxy + "b/02.03.2013.mp3"}},
        ListerCase{"rowOfOneDateGivesOneEntry",
                   {enclosure(kProxy + "a/01-03-2013.mp3") + "<link>" + kProxy + "page.html\"</link>" +
                    enclosure(kProxy + "a/again_01-03-2013.mp3") + enclosure(kProxy + "a/x_abcdefghij.mp3") +
                    enclosure(kProxy + "a/02-03-2013.mp3") + enclosure(kProxy + "b/01-03-2013.mp3")},
                   {},
                   {"2013-03-01(Ve)", "2013-03-02(Sa)", "2013-03-01(Ve)"},
                   {kProxy + "a/01-03-2013.mp3", kProxy + "a/02-03-2013.mp3", kProxy + "b/01-03-2013.mp3"}},
        ListerCase{"onlyProxiedLowerCaseMp3",
                   {enclosure("http://direct.test/01-03-2013.mp3") + enclosure(kProxy + "02-03-2013.MP3") +
                    enclosure("http://feed-proxy.test/~r/other/03-03-2013.mp3")},
                   {},
                   {},
                   {}},
        ListerCase{"unquotedAddressEndsTheWalk",
                   {enclosure(kProxy + "01-03-2013.mp3") + kProxy + "02-03-2013.mp3 />"},
                   {},
                   {"2013-03-01(Ve)"},
                   {kProxy + "01-03-2013.mp3"}},
        // The entry says "error", its mark is still that of the date read.
        ListerCase{"noCalendarDate",
                   {enclosure(kProxy + "32-13-2013.mp3")},
                   {"pola-2013-13-32.mp3"},
                   {"error*"},
                   {kProxy + "32-13-2013.mp3"}},
        ListerCase{"feedUnreachable", {std::nullopt}, {}, {}, {}}),
    listerCaseName);

TEST(PolaRadio, AddsAfterEntriesAlreadyListed) {
  ListerFixture f;
  testing::addShown(f.state, kPola, "2013-02-01(Ve)", kProxy + "01-02-2013.mp3");
  f.pages.page(f.pageUrls(kPola)[0], enclosure(kProxy + "01-03-2013.mp3"));
  f.run(kPola);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(testing::shownTexts(f.state.station(kPola)),
            (std::vector<std::string>{"2013-02-01(Ve)", "2013-03-01(Ve)"}));
  EXPECT_EQ(f.urls(kPola), (std::vector<std::string>{kProxy + "01-02-2013.mp3", kProxy + "01-03-2013.mp3"}));
}

}  // namespace
}  // namespace zelvarin::testing
