// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/opml.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "feeds/feed_import.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using Kind = StationFeed::Kind;

// Tests subscription lists from reading to import: readOpml on good and refused documents,
// opmlDocument by reading its output back, stationNamedBy on spellings of station names, and
// planImport on a list set against current settings. Feeds are reduced to this pair of text and
// address before they are compared, so a failure prints just those two values. The reading cases
// form a table run by one parameterized test, and the other tests build their input in place.
struct Feed {
  std::string text;
  std::string address;
  bool operator==(const Feed&) const = default;
};

void PrintTo(const Feed& f, std::ostream* os) { *os << f.text << " (" << f.address << ")"; }

// Keeps the order and any duplicates, so a comparison also checks that feeds come out in document
// order.
std::vector<Feed> feedsOf(const std::vector<OpmlFeed>& feeds) {
  std::vector<Feed> out;
  for (const OpmlFeed& f : feeds) out.push_back({f.text, f.address});
  return out;
}

// One row for readOpml. The feeds count only when error is empty; a refused case leaves them as
// {}.
struct OpmlCase {
  const char* name;
  std::string document;
  std::vector<Feed> feeds;
  std::string error;  // "" for success
};

void PrintTo(const OpmlCase& c, std::ostream* os) { *os << c.name; }

class ReadOpmlTest : public ::testing::TestWithParam<OpmlCase> {};

// On failure there is no list to look at, so the feeds are compared only when the read succeeded.
// The error comparison before it still fails a case that was refused unexpectedly.
TEST_P(ReadOpmlTest, ReadsTheSubscriptions) {
  const auto& c = GetParam();
  const auto read = readOpml(c.document);
  EXPECT_EQ(read.error(), c.error);
  if (read) {
    EXPECT_EQ(feedsOf(*read), c.feeds);
  }
}

// The body is pasted in as raw XML: ampersands must already be escaped, and outlines may be left
// open, as the depth case does.
std::string opml(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<opml version=\"1.0\">\n<head><title>Abonoj</title></head>\n"
         "<body>\n" +
         body + "</body>\n</opml>\n";
}

// Widens ASCII to little-endian UTF-16 by adding a zero byte after each character. The case using
// it has no XML declaration, so the byte order mark is the only statement of the encoding.
std::string utf16(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (const char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// An outline counts when it has an xmlUrl that is not blank and its type is not link in any letter
// case; a missing type is fine, and title stands in for a missing text. An empty body succeeds
// with no feeds. String literals are split after \xC7 and \x87 because a hex escape takes in all
// hex digits that follow, and the e of "erizo" is one.
INSTANTIATE_TEST_SUITE_P(
    Documents, ReadOpmlTest,
    ::testing::Values(
        OpmlCase{"gpodderFlat",
                 opml("<outline title=\"Radio Verda\" text=\"Radio Verda\" type=\"rss\" "
                      "xmlUrl=\"https://verda.test/feed.xml\"/>\n"
                      "<outline text=\"Varsovia Vento\" type=\"rss\" xmlUrl=\"http://vento.test/rss?a=1&amp;b=2\"/>\n"),
                 {{"Radio Verda", "https://verda.test/feed.xml"}, {"Varsovia Vento", "http://vento.test/rss?a=1&b=2"}},
                 ""},
        OpmlCase{"nestedFoldersAndTitleOnly",
                 opml("<outline text=\"Esperanto\">\n"
                      "  <outline text=\"Japanio\">\n"
                      "    <outline title=\"Vo\xC4\x89oj el Japanio\" xmlUrl=\"https://vej.test/f\"/>\n"
                      "  </outline>\n"
                      "</outline>\n"),
                 {{"Vo\xC4\x89oj el Japanio", "https://vej.test/f"}},
                 ""},
        OpmlCase{"linksAndOutlinesWithoutXmlUrlPassedOver",
                 opml("<outline text=\"Retejo\" type=\"link\" url=\"https://radio.test/\"/>\n"
                      "<outline text=\"Ligilo\" type=\"LINK\" xmlUrl=\"https://radio.test/x\"/>\n"
                      "<outline text=\"Noto\"/>\n"
                      "<outline text=\"Malplena\" type=\"rss\" xmlUrl=\"  \"/>\n"
                      "<outline text=\"Radio Aktiva\" type=\"rss\" xmlUrl=\" https://aktiva.test/rss \"/>\n"),
                 {{"Radio Aktiva", "https://aktiva.test/rss"}},
                 ""},
        OpmlCase{"utf16",
                 utf16("<opml><body><outline text=\"Esp\" xmlUrl=\"https://e.test/\"/></body></opml>"),
                 {{"Esp", "https://e.test/"}},
                 ""},
        OpmlCase{"latin1",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><opml><body>"
                 "<outline text=\"Radio \xC7"
                 "erizo\" xmlUrl=\"https://c.test/\"/></body></opml>",
                 {{"Radio \xC3\x87"
                   "erizo",
                   "https://c.test/"}},
                 ""},
        OpmlCase{"emptyBody", opml(""), {}, ""},
        OpmlCase{"otherEncodingNamed",
                 "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><opml><body/></opml>",
                 {},
                 "not an OPML file: the encoding \"KOI8-R\" is not read (UTF-8, UTF-16, ISO-8859-1 and US-ASCII are)"},
        OpmlCase{"entityDeclarationRefused",
                 "<!DOCTYPE opml [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>" +
                     opml("<outline text=\"&b;\" xmlUrl=\"https://x.test/\"/>"),
                 {},
                 "not an OPML file: entity declarations are not read"},
        OpmlCase{"notOpml",
                 "<rss version=\"2.0\"><channel/></rss>",
                 {},
                 "not an OPML file: the document's root is <rss>, not <opml>"},
        OpmlCase{"notXml", "Radio Verda https://verda.test/feed.xml\n", {}, "not an OPML file: syntax error at line 1"},
        OpmlCase{"nestedTooDeep",
                 [] {
                   std::string body;
                   // The opml and body elements already use two levels, so this many outlines
                   // inside them goes past the limit. They are never closed, yet the depth error
                   // is expected, so it must be raised before the parser gets to the mismatched
                   // </body>.
                   for (int i = 0; i < kOpmlDepth; ++i) body += "<outline text=\"f\">";
                   return opml(body);
                 }(),
                 {},
                 "not an OPML file: elements nested deeper than 64"},
        OpmlCase{"tooLarge", opml(std::string(kMaxOpmlBytes, ' ')), {}, "not an OPML file: larger than 4 MiB"}),
    testing::NamedCase());

// The second feed has &, <, > and both kinds of quotes in its text and an ampersand in its
// address, so it survives the round trip only if the writer escapes attribute values and the
// reader decodes them.
TEST(OpmlDocument, ReadsBackAsWritten) {
  const std::vector<OpmlFeed> feeds{{"Radio Verda", "https://verda.test/feed.xml"},
                                    {"R&D \"<Radio>\" 'x'", "https://x.test/rss?a=1&b=%22"}};
  const std::string document = opmlDocument(feeds);
  EXPECT_TRUE(document.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\">"));
  // Checks the literal markup too, since a round trip alone would accept any form that readOpml
  // happens to understand. The name is written as both text and title.
  EXPECT_NE(document.find("<outline type=\"rss\" text=\"Radio Verda\" title=\"Radio Verda\" "
                          "xmlUrl=\"https://verda.test/feed.xml\"/>"),
            std::string::npos)
      << document;
  const auto read = readOpml(document);
  // ASSERT ends the test here on failure, because the next line dereferences the result.
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(feedsOf(*read), feedsOf(feeds));
}

// Upper and lower case, extra blanks and the two ways of writing ĉ, as the letter or as cx, must
// lead to the same station, and some short forms such as "vej" do as well.
TEST(StationNames, FoldCaseBlanksAndBothSpellings) {
  for (const auto& [text, station] : std::vector<std::pair<std::string, int>>{
           {"Vo\xC4\x89oj el Japanio", 11},
           {"Vocxoj el Japanio", 11},
           {"VO\xC4\x88OJ EL JAPANIO", 11},
           {"vej", 11},
           {"  Radio   Cxerizo ", 12},
           {"Radio \xC4\x88"
            "erizo",
            12},
           {"Radio Boa Nova", 3},
           {"boanova", 3},
           {"R.H. Kubo", 5},
           {"Radio Habana Cuba", 5},
           {"Pola Retradio", 1},
           {"3ZZZ", 2},
           {"China Radio Int.", 0},
           {"Esp. Retradio", 6},
       })
    EXPECT_EQ(stationNamedBy(text), std::optional(StationIndex::of(station))) << text;
  // The name has to match as a whole: one letter too many, a lone word out of a longer name or a
  // stray leading sign gives no station.
  for (const std::string text : {"", "Radio", "Radio Verdaa", "Japanio", "&Pola Retradio"})
    EXPECT_EQ(stationNamedBy(text), std::nullopt) << text;
}

// Stations not listed keep their default setting. When an index is listed twice, the later feed
// wins.
FeedSettings withFeeds(const std::vector<std::pair<int, StationFeed>>& feeds) {
  FeedSettings settings;
  for (const auto& [k, feed] : feeds) settings.stations.at(static_cast<std::size_t>(k)) = feed;
  return settings;
}

// Sends each feed in the file to one of five lists. The first belongs to station 7 by its address,
// even though its text differs and its scheme and host use other letter case. The ftp feed goes to
// noAddress, and a name no station answers to goes to others.
TEST(PlanImport, SetsKeepsAndTellsTheRest) {
  const FeedSettings current = withFeeds({{7, {Kind::Feed, "https://verda.test/feed.xml"}},
                                          {8, {Kind::Feed, "https://vento.test/old"}},
                                          {9, {Kind::Off, ""}}});
  const std::vector<OpmlFeed> file{
      {"La verda radio", "HTTPS://Verda.test/feed.xml"},  // by its address, whatever its text
      {"Varsovia Vento", "https://vento.test/new"},      {"Radio Esperanto", "https://esp.test/rss"},
      {"Vocxoj el Japanio", "https://vej.test/a"},       {"Vo\xC4\x89oj el Japanio", "https://vej.test/b"},
      {"Kvina Radio", "https://kvina.test/rss"},         {"Radio Aktiva", "ftp://aktiva.test/rss"},
  };
  // Without replacing, a station that already has a different feed keeps it, and the new address
  // is only reported under kept.
  const ImportPlan plan = planImport(file, current, false);
  // The sizes are asserted before any indexing, so a plan that is too short stops the test instead
  // of reading past the end.
  ASSERT_EQ(plan.unchanged.size(), 1u);
  EXPECT_EQ(plan.unchanged[0].station, 7);
  ASSERT_EQ(plan.set.size(), 2u);
  EXPECT_EQ(plan.set[0].station, 9);  // off takes a feed
  EXPECT_EQ(plan.set[0].address, "https://esp.test/rss");
  EXPECT_EQ(plan.set[1].station, 11);
  EXPECT_EQ(plan.set[1].address, "https://vej.test/a");
  ASSERT_EQ(plan.kept.size(), 2u);
  EXPECT_EQ(plan.kept[0].station, 8);
  EXPECT_EQ(plan.kept[0].current, "https://vento.test/old");
  EXPECT_EQ(plan.kept[0].offered, "https://vento.test/new");
  EXPECT_EQ(plan.kept[1].station, 11);  // the first for the station set it
  EXPECT_EQ(plan.kept[1].offered, "https://vej.test/b");
  EXPECT_EQ(feedsOf(plan.others), (std::vector<Feed>{{"Kvina Radio", "https://kvina.test/rss"}}));
  EXPECT_EQ(feedsOf(plan.noAddress), (std::vector<Feed>{{"Radio Aktiva", "ftp://aktiva.test/rss"}}));

  const ImportPlan replaced = planImport(file, current, true);
  // Replacing moves both kept feeds into set, in file order: station 8, station 9, then station 11
  // twice, with the b address last.
  ASSERT_EQ(replaced.set.size(), 4u);
  EXPECT_EQ(replaced.set[0].station, 8);
  EXPECT_EQ(replaced.set[0].address, "https://vento.test/new");
  EXPECT_EQ(replaced.set[3].address, "https://vej.test/b");
  EXPECT_TRUE(replaced.kept.empty());
}

}  // namespace
}  // namespace zelvarin
