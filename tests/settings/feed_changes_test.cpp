// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "settings/feed_settings.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using Kind = StationFeed::Kind;
using namespace std::string_literals;

// Applies changes of station feeds to the text of a settings file and compares the result byte for
// byte. Three small helpers build the changes: set an address, turn a station off, or go back to
// the built-in pages. Each case gives the text before, the changes and the text after; the result
// is then read again with the settings reader, so that writer and reader must agree. A last test
// covers an address that can't be written on one line.
FeedChange setFeed(StationIndex k, std::string address) { return {k, {Kind::Feed, std::move(address)}}; }
// The address stays empty, as the reader also returns it for "off"; the read-back compares both.
FeedChange turnOff(StationIndex k) { return {k, {Kind::Off, {}}}; }
// BuiltIn has no value to write: it is what a station without a key reads as, so a reset removes
// the key's lines.
FeedChange reset(StationIndex k) { return {k, {Kind::BuiltIn, {}}}; }

struct ChangeCase {
  const char* name;
  std::string before;
  // Applied together in one call. Name a station once per case, since each change is compared with
  // the final text.
  std::vector<FeedChange> changes;
  std::string after;  // the whole file, byte for byte
};

// Found by GoogleTest through the type's namespace; failures then show the case name and not the
// bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class FeedChangesTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FeedChangesTest, ChangesOnlyTheStationsLines) {
  const auto& c = GetParam();
  const auto after = withFeedChanges(c.before, c.changes);
  // Stops the test here on failure, because the lines below dereference the result.
  ASSERT_TRUE(after) << after.error();
  EXPECT_EQ(*after, c.after);
  // What was written is what the program reads back.
  const FeedSettings read = readFeedSettings(*after);
  for (const FeedChange& change : c.changes) {
    EXPECT_EQ(read.of(change.station).kind, change.feed.kind) << feedKeyOf(change.station);
    // The reader puts scheme and host in lower case, so the addresses in the cases have to be
    // written that way to compare equal.
    EXPECT_EQ(read.of(change.station).address, change.feed.address) << feedKeyOf(change.station);
  }
}

// A new key goes below the last key of the first [FEEDS], before blank lines and comments that
// follow, or right under the header if the section has no key. An existing key is replaced on its
// own line, even in a later copy of the section. A new line ends like the one above it, "\r\n"
// after "\r\n", and a last line without an ending gets one before anything is added. A reset
// removes each copy of the key in any letter case, but leaves "pola=x" under [HOSTS] alone.
INSTANTIATE_TEST_SUITE_P(
    Files, FeedChangesTest,
    ::testing::Values(
        ChangeCase{"newKeyAtTheEndOfFeedsAmongComments",
                   "; my radios\n[ZELVARIN]\nmp3= 2\n\n[FEEDS]\n# the Polish feed\npola = off\n\n"
                   "; hosts follow\n[HOSTS]\npola-site=127.0.0.1\n",
                   {setFeed(11, "https://vej.test/feed.xml")},
                   "; my radios\n[ZELVARIN]\nmp3= 2\n\n[FEEDS]\n# the Polish feed\npola = off\n"
                   "vej=https://vej.test/feed.xml\n\n; hosts follow\n[HOSTS]\npola-site=127.0.0.1\n"},
        ChangeCase{"sectionOfCommentsOnly",
                   "[FEEDS]\n; set by hand\n\n[HOSTS]\n",
                   {turnOff(1)},
                   "[FEEDS]\npola=off\n; set by hand\n\n[HOSTS]\n"},
        ChangeCase{"keyReplacedWhereItStands",
                   "[FEEDS]\n  Pola = https://old.test/feed  \nvej=off\n",
                   {setFeed(1, "https://new.test/feed")},
                   "[FEEDS]\npola=https://new.test/feed\nvej=off\n"},
        // The reader takes the first key of any copy of the section.
        ChangeCase{"keyOfTheSecondSectionReplacedThere",
                   "[FEEDS]\nvej=off\n[HOSTS]\nx=y\n[FEEDS]\npola=https://old.test/feed\n",
                   {turnOff(1)},
                   "[FEEDS]\nvej=off\n[HOSTS]\nx=y\n[FEEDS]\npola=off\n"},
        ChangeCase{"newKeyGoesToTheFirstOfTwoSections",
                   "[FEEDS]\nvej=off\n[HOSTS]\nx=y\n[FEEDS]\ncxri=off\n",
                   {turnOff(7)},
                   "[FEEDS]\nvej=off\nverda=off\n[HOSTS]\nx=y\n[FEEDS]\ncxri=off\n"},
        ChangeCase{"crlfLines",
                   "[ZELVARIN]\r\nmp3= 1\r\n[FEEDS]\r\npola=off\r\n",
                   {setFeed(2, "http://127.0.0.1:8080/3zzz"), turnOff(1)},
                   "[ZELVARIN]\r\nmp3= 1\r\n[FEEDS]\r\npola=off\r\n3zzz=http://127.0.0.1:8080/3zzz\r\n"},
        // A file edited on two systems: the new line ends as the line above.
        ChangeCase{"lineEndingOfTheLineBefore",
                   "[ZELVARIN]\nmp3= 1\n[FEEDS]\r\npola=off\r\n[HOSTS]\nx=y\n",
                   {turnOff(11)},
                   "[ZELVARIN]\nmp3= 1\n[FEEDS]\r\npola=off\r\nvej=off\r\n[HOSTS]\nx=y\n"},
        ChangeCase{"newSectionTakesTheLastLinesEnding",
                   "[ZELVARIN]\nmp3= 1\n[HOSTS]\r\nx=y\r\n",
                   {turnOff(11)},
                   "[ZELVARIN]\nmp3= 1\n[HOSTS]\r\nx=y\r\n[FEEDS]\r\nvej=off\r\n"},
        ChangeCase{"noFinalNewline", "[FEEDS]\npola=off", {turnOff(8)}, "[FEEDS]\npola=off\nvento=off\n"},
        ChangeCase{"noFinalNewlineOnAnotherSection",
                   "[FEEDS]\r\npola=off\r\n[HOSTS]\r\nx=y",
                   {turnOff(8)},
                   "[FEEDS]\r\npola=off\r\nvento=off\r\n[HOSTS]\r\nx=y"},
        ChangeCase{"newSectionAtTheEnd",
                   "[ZELVARIN]\nhozon=/home/u/radio",
                   {setFeed(9, "https://esp.test/rss")},
                   "[ZELVARIN]\nhozon=/home/u/radio\n[FEEDS]\nesp=https://esp.test/rss\n"},
        ChangeCase{"noFileYet", "", {turnOff(0)}, "[FEEDS]\ncxri=off\n"},
        // [FEED] is told at start; what it holds is the user's to fix.
        ChangeCase{"sectionOneLetterAwayLeftAlone",
                   "[FEED]\npola=https://p.test/feed\n",
                   {setFeed(1, "https://q.test/feed")},
                   "[FEED]\npola=https://p.test/feed\n[FEEDS]\npola=https://q.test/feed\n"},
        ChangeCase{"resetRemovesEveryCopy",
                   "[FEEDS]\npola=off\nvej=off\nPOLA = https://p.test/feed\n[HOSTS]\npola=x\n[feeds]\npola=\n",
                   {reset(1)},
                   "[FEEDS]\nvej=off\n[HOSTS]\npola=x\n[feeds]\n"},
        ChangeCase{
            "resetOfTheLastLineWithoutNewline", "[FEEDS]\r\nvej=off\r\npola=off", {reset(1)}, "[FEEDS]\r\nvej=off\r\n"},
        ChangeCase{"resetOfAStationWithoutKeyChangesNothing",
                   "; nothing here\r\n[FEEDS]\nvej=off",
                   {reset(1)},
                   "; nothing here\r\n[FEEDS]\nvej=off"},
        ChangeCase{"byteOrderMarkKept",
                   "\xEF\xBB\xBF[FEEDS]\npola=off\n",
                   {reset(1), turnOff(12)},
                   "\xEF\xBB\xBF[FEEDS]\ncxerizo=off\n"}),
    testing::NamedCase());

// The line break would end the value of pola, and the rest would be read as a [HOSTS] section with
// a key of its own. The whole change is refused, and the error names the station.
TEST(FeedChanges, AnAddressOfTwoLinesIsRefused) {
  const auto after = withFeedChanges("[FEEDS]\n", {setFeed(1, "https://p.test/\n[HOSTS]\npola-site=x")});
  ASSERT_FALSE(after);
  EXPECT_NE(after.error().find("for pola"), std::string::npos) << after.error();
}

}  // namespace
}  // namespace zelvarin
