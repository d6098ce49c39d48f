// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "text/dates.h"

namespace zelvarin {
namespace {

// Builds whole RSS and Atom documents from small string helpers, hands them to readFeed and
// compares the error text, items and title that come back. The helpers nest: an enclosure or date
// line goes into an item, items go into a channel or feed, and the finished text goes into a
// FeedCase, made by read for an expected success or by refused for an expected error. One
// parameterized test runs that table, and a separate test checks the title and the isFeed flag.
// Each reading passes this address as the feed's own, so the relative enclosure sonoj/ep1.mp3 must
// resolve under its /podkasto/ folder.
constexpr const char* kFeedAddress = "https://radio.test/podkasto/feed.xml";

// An item as the tests expect it: its enclosure and its date ("" for none).
struct Item {
  std::string enclosure;
  // The calendar day as the feed wrote it, with no shift to UTC: 23:30 on 28 February at -0500
  // stays 2013-02-28, although it is already 1 March in UTC.
  std::string date;
  // EXPECT_EQ on two vectors of items needs this; both fields must match exactly, so a wrong date
  // fails a case even when the address is right.
  bool operator==(const Item&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Item. Without it a failed comparison would show raw bytes instead of the address and date.
void PrintTo(const Item& item, std::ostream* os) { *os << item.enclosure << " @ " << item.date; }

// Reduces a reading to the two values the cases state, in the order the reader delivered them, so
// the order of items is part of each expectation.
std::vector<Item> itemsOf(const FeedReading& reading) {
  std::vector<Item> out;
  // An item without a readable date becomes "", which lets a case expect a missing date without
  // writing an optional.
  for (const FeedItem& item : reading.items) out.push_back({item.enclosure, item.date ? formatDate(*item.date) : ""});
  return out;
}

const std::string kRss = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0" xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd"
     xmlns:atom="http://www.w3.org/2005/Atom" xmlns:dc="http://purl.org/dc/elements/1.1/">
<channel>
  <title>Pola Retradio</title>
  <link>https://radio.test/</link>
  <itunes:author>Pola Retradio</itunes:author>
  <itunes:image href="https://radio.test/kovrilo.jpg"/>
)";
const std::string kRssEnd = "</channel>\n</rss>\n";

// Pastes the markup in unescaped, so a case can also put broken tags or undefined entities into an
// item. The text has to bring its own line end if the closing tag is to stand on a line of its
// own. The fixed title differs from the channel's, which is how the title test notices when the
// wrong one is taken.
std::string rssItem(const std::string& inside) {
  return "  <item>\n    <title>Elsendo</title>\n" + inside + "  </item>\n";
}

// Text placed after the last item lands inside the channel. The slot limit case uses that to put
// an unclosed tag behind its third item, which must cause no error because reading has stopped by
// then.
std::string rss(const std::string& items) { return kRss + items + kRssEnd; }

// The url is written as raw XML, so an ampersand has to be given as &amp; by the caller, and the
// reader must return it decoded. The type may be empty or misleading: with no type, or with
// application/octet-stream, a path ending in .mp3 still counts as audio, whereas .mp3x does not.
std::string enclosure(const std::string& url, const std::string& type = "audio/mpeg") {
  return "    <enclosure url=\"" + url + "\" length=\"123456\" type=\"" + type + "\"/>\n";
}

// The date goes in untouched, so cases can pass unreadable text such as "iam", a date lacking its
// year, or a thousand leading blanks.
std::string pubDate(const std::string& date) { return "    <pubDate>" + date + "</pubDate>\n"; }

// The feed has an updated date and a self link of its own. Neither may leak into an entry: the
// entry for d.mp3 has no date element and must come back with "" rather than 2013-03-05.
const std::string kAtom = R"(<?xml version="1.0" encoding="utf-8"?>
<feed xmlns="http://www.w3.org/2005/Atom" xmlns:dc="http://purl.org/dc/elements/1.1/">
  <title>Radio Verda</title>
  <id>urn:uuid:60a76c80-d399-11d9-b93C-0003939e0af6</id>
  <updated>2013-03-05T10:00:00Z</updated>
  <link rel="self" href="https://radio.test/podkasto/feed.xml"/>
)";

std::string atom(const std::string& entries) { return kAtom + entries + "</feed>\n"; }

// Supplies a title and an id but no date, so whatever date an entry yields must come from the
// markup passed in.
std::string atomEntry(const std::string& inside) {
  return "  <entry>\n    <title>Elsendo</title>\n    <id>urn:x</id>\n" + inside + "  </entry>\n";
}

// The rel value is what makes the link an enclosure. Cases that need a link with rel="alternate",
// or with no rel at all, write it out by hand and expect it to be ignored even when its type is
// audio/mpeg.
std::string atomEnclosure(const std::string& href, const std::string& type = "audio/mpeg") {
  return "    <link rel=\"enclosure\" type=\"" + type + "\" href=\"" + href + "\"/>\n";
}

// Zero or negative times give an empty string. The cases use it both for nesting just around the
// limit and for a million open tags.
std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// `depth` elements, each inside the one before, all closed.
std::string nested(int depth) { return repeated("<x>", depth) + repeated("</x>", depth); }

// One row of the table. The field order matters, because read and refused fill the struct by
// position.
struct FeedCase {
  const char* name;
  std::string document;
  std::vector<Item> items;
  std::string error;  // "" for success
  // More than the items in any case that leaves it alone, so the limit only comes into play where
  // a case sets it, as the one with 2 slots for three items does.
  std::size_t maxItems = 100;
};

// Prints the name alone, since a document may run to megabytes: the million unclosed tags alone
// take three million bytes.
void PrintTo(const FeedCase& c, std::ostream* os) { *os << c.name; }

// Leaves the error empty, so the case demands success as well as exactly these items. An entry
// that must be skipped is tested by leaving it out of the list.
FeedCase read(const char* name, std::string document, std::vector<Item> items, std::size_t maxItems = 100) {
  return {name, std::move(document), std::move(items), "", maxItems};
}

// Expects no items along with the error. In several of these documents a good enclosure comes
// before the fault, and it must not show up in the result.
FeedCase refused(const char* name, std::string document, std::string error) {
  return {name, std::move(document), {}, std::move(error), 100};
}

// Carries no state of its own; everything a run needs comes from its FeedCase.
class FeedReaderTest : public ::testing::TestWithParam<FeedCase> {};

TEST_P(FeedReaderTest, ReadsTheItemsWithAudio) {
  const FeedCase& c = GetParam();
  const FeedReading reading = readFeed(c.document, kFeedAddress, c.maxItems);
  // Compares the full message, including the line number where there is one. Both checks are
  // EXPECT, so a wrong error does not hide what happened to the items.
  EXPECT_EQ(reading.outcome.error(), c.error);
  EXPECT_EQ(itemsOf(reading), c.items);
}

struct TitleCase {
  std::string document;
  std::string title;
  bool isFeed;
};

// The title must be the direct child of the channel or feed. In the third document an image title
// and an item title both come earlier, and the right one also has to lose its surrounding blanks
// and line breaks and have &amp; decoded.
TEST(FeedReaderTitle, IsTheFeedsOwnNotAnItemsOrAnImages) {
  for (const TitleCase& c : {
           TitleCase{rss(rssItem(enclosure("a.mp3"))), "Pola Retradio", true},
           TitleCase{atom(atomEntry(atomEnclosure("a.mp3"))), "Radio Verda", true},
           TitleCase{"<rss><channel><image><title>Emblemo</title></image><item><title>Elsendo</title></item>"
                     "<title>\n  Radio &amp; Muziko\n</title></channel></rss>",
                     "Radio & Muziko", true},
           TitleCase{"<rss><channel><title>Sen elsendoj</title></channel></rss>", "Sen elsendoj", true},
           TitleCase{"<html><head><title>Retejo</title></head></html>", "", false},
       }) {
    // No document here has more than one item, so the limit of 10 is never reached. The outcome is
    // left unchecked because some of these documents have no audio enclosure, yet a feed must
    // still report its title and be recognized as one.
    const FeedReading reading = readFeed(c.document, kFeedAddress, 10);
    EXPECT_EQ(reading.title, c.title) << c.document;
    // Separates a feed without audio from a page that is no feed: the channel without items gives
    // true, the HTML page gives false and an empty title in spite of its title element.
    EXPECT_EQ(reading.isFeed, c.isFeed) << c.document;
  }
}

// The single byte E9 is é in ISO-8859-1. The reader has to turn it into the UTF-8 bytes C3 A9
// before percent-encoding, which gives caf%C3%A9.mp3; encoding the raw byte would give %E9. The
// date also has a one-digit day and no seconds, and must still be read.
const std::string kLatin1 =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<rss version=\"2.0\"><channel>" +
    rssItem(enclosure("https://radio.test/caf\xE9.mp3") + pubDate("Fri, 1 Mar 2013 20:00 GMT")) + "</channel></rss>";

// "<rss><channel><item><enclosure url='a.mp3' type='audio/mpeg'/></item></channel></rss>" in UTF-16LE.
std::string utf16Document() {
  const std::string ascii =
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?><rss><channel><item><enclosure url=\"a.mp3\" "
      "type=\"audio/mpeg\"/></item></channel></rss>";
  // The byte order mark for little-endian UTF-16, so the low byte of each unit comes first in what
  // follows.
  std::string out = "\xFF\xFE";
  // Widening by a zero byte is correct only because the text is pure ASCII: < becomes 3C 00. A
  // character beyond Latin-1 would need a real conversion.
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// Nested entities that would grow to 10 × 10 × 3 = 300 characters in the title. The expected error
// names the declarations themselves, so the refusal does not depend on how large the expansion
// would be, and the good enclosure in the item does not save the document.
const std::string kBillionLaughs = R"(<?xml version="1.0"?>
<!DOCTYPE rss [
  <!ENTITY lol "lol">
  <!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
  <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
]>
<rss><channel><item><title>&lol3;</title><enclosure url="a.mp3" type="audio/mpeg"/></item></channel></rss>
)";

INSTANTIATE_TEST_SUITE_P(
    Documents, FeedReaderTest,
    ::testing::Values(
        read("rssWithItunes",
             rss(rssItem(enclosure("https://cdn.test/pola/2013-03-01.mp3") +
                         pubDate("Fri, 01 Mar 2013 18:00:00 +0100") +
                         "    <itunes:duration>29:10</itunes:duration>\n") +
                 rssItem(enclosure("https://cdn.test/pola/2013-02-28.mp3") +
                         pubDate("Thu, 28 Feb 2013 23:30:00 -0500"))),
             {{"https://cdn.test/pola/2013-03-01.mp3", "2013-03-01"},
              {"https://cdn.test/pola/2013-02-28.mp3", "2013-02-28"}}),
        read("atomPublishedThenUpdatedThenDcDate",
             atom(atomEntry("    <published>2013-03-04T23:30:00-05:00</published>\n"
                            "    <updated>2013-03-06T08:00:00Z</updated>\n" +
                            atomEnclosure("https://cdn.test/v/a.mp3")) +
                  atomEntry("    <updated>2013-03-03T08:00:00+09:00</updated>\n" +
                            atomEnclosure("https://cdn.test/v/b.mp3")) +
                  atomEntry("    <dc:date>2013-03-02</dc:date>\n" + atomEnclosure("https://cdn.test/v/c.mp3")) +
                  atomEntry(atomEnclosure("https://cdn.test/v/d.mp3"))),
             {{"https://cdn.test/v/a.mp3", "2013-03-04"},
              {"https://cdn.test/v/b.mp3", "2013-03-03"},
              {"https://cdn.test/v/c.mp3", "2013-03-02"},
              {"https://cdn.test/v/d.mp3", ""}}),
        read("rssPubDateBeforeDcDateEvenWhenLater",
             rss(rssItem("    <dc:date>2013-03-09</dc:date>\n" + enclosure("https://cdn.test/a.mp3") +
                         pubDate("Sat, 02 Mar 2013 10:00:00 GMT"))),
             {{"https://cdn.test/a.mp3", "2013-03-02"}}),
        read("unreadablePubDateFallsToDcDate",
             rss(rssItem(pubDate("iam") + "    <dc:date>2013-03-09T10:00:00Z</dc:date>\n" +
                         enclosure("https://cdn.test/a.mp3"))),
             {{"https://cdn.test/a.mp3", "2013-03-09"}}),
        read("sourceDateInsideAnEntryIsNotTheEntrys",
             atom(atomEntry("    <source><updated>2010-01-01T00:00:00Z</updated>"
                            "<link rel=\"enclosure\" type=\"audio/mpeg\" href=\"https://x.test/src.mp3\"/></source>\n" +
                            atomEnclosure("https://cdn.test/a.mp3"))),
             {{"https://cdn.test/a.mp3", ""}}),
        read("cdataDateAndEntitiesInAddresses",
             rss(rssItem("    <pubDate><![CDATA[Mon, 04 Mar 2013 09:00:00 GMT]]></pubDate>\n" +
                         enclosure("https://cdn.test/get?id=1&amp;f=ep&#46;mp3"))),
             {{"https://cdn.test/get?id=1&f=ep.mp3", "2013-03-04"}}),
        read("relativeAddressesReadAgainstTheFeed",
             rss(rssItem(enclosure("sonoj/ep1.mp3")) + rssItem(enclosure("/sonoj/ep2.mp3")) +
                 rssItem(enclosure("../ep3.mp3")) + rssItem(enclosure("//cdn.test/ep4.mp3"))),
             {{"https://radio.test/podkasto/sonoj/ep1.mp3", ""},
              {"https://radio.test/sonoj/ep2.mp3", ""},
              {"https://radio.test/ep3.mp3", ""},
              {"https://cdn.test/ep4.mp3", ""}}),
        read("audioByTypeOrByMp3Path",
             rss(rssItem(enclosure("https://cdn.test/a.ogg", "audio/ogg")) +
                 rssItem(enclosure("https://cdn.test/b.MP3?token=1", "")) +
                 rssItem(enclosure("https://cdn.test/c.mp4", "video/mp4")) +
                 rssItem(enclosure("https://cdn.test/d.pdf", "application/pdf")) +
                 rssItem(enclosure("https://cdn.test/e", " Audio/MPEG ")) +
                 rssItem(enclosure("https://cdn.test/f.mp3", "application/octet-stream")) +
                 rssItem(enclosure("https://cdn.test/g.mp3x", ""))),
             {{"https://cdn.test/a.ogg", ""},
              {"https://cdn.test/b.MP3?token=1", ""},
              {"https://cdn.test/e", ""},
              {"https://cdn.test/f.mp3", ""}}),
        read("firstAudioEnclosureOfAnEntry",
             atom(atomEntry("    <link href=\"https://radio.test/ep1.html\"/>\n"
                            "    <link rel=\"alternate\" type=\"audio/mpeg\" href=\"https://cdn.test/alt.mp3\"/>\n" +
                            atomEnclosure("https://cdn.test/cover.jpg", "image/jpeg") +
                            atomEnclosure("https://cdn.test/first.mp3") +
                            atomEnclosure("https://cdn.test/second.mp3"))),
             {{"https://cdn.test/first.mp3", ""}}),
        // A link without rel is the entry's alternate, however audio it looks.
        read("linkWithoutRelIsNoEnclosure",
             atom(atomEntry("    <link type=\"audio/mpeg\" href=\"https://radio.test/ep1.mp3\"/>\n" +
                            atomEnclosure("https://cdn.test/ep1.mp3"))),
             {{"https://cdn.test/ep1.mp3", ""}}),
        read("atomLinkInsideAnRssItem",
             rss(rssItem("    <atom:link rel=\"enclosure\" type=\"audio/mpeg\" href=\"https://cdn.test/a.mp3\"/>\n")),
             {{"https://cdn.test/a.mp3", ""}}),
        read("itemsWithoutAudioPassedOver",
             rss(rssItem(pubDate("Fri, 01 Mar 2013 18:00:00 GMT")) + rssItem(enclosure("https://cdn.test/a.mp3")) +
                 rssItem(enclosure("javascript:alert(1)")) + rssItem(enclosure("ftp://cdn.test/b.mp3")) +
                 rssItem(enclosure(""))),
             {{"https://cdn.test/a.mp3", ""}}),
        read("enclosureOutsideAnItemIsNoItem",
             rss(enclosure("https://cdn.test/channel.mp3") + rssItem(enclosure("https://cdn.test/a.mp3"))),
             {{"https://cdn.test/a.mp3", ""}}),
        read("atMostTheSlotsAndReadingStopsThere",
             rss(rssItem(enclosure("a.mp3")) + rssItem(enclosure("b.mp3")) + rssItem(enclosure("c.mp3")) + "<broken>"),
             {{"https://radio.test/podkasto/a.mp3", ""}, {"https://radio.test/podkasto/b.mp3", ""}}, 2),
        read("declaredLatin1", kLatin1, {{"https://radio.test/caf%C3%A9.mp3", "2013-03-01"}}),
        read("byteOrderMark", "\xEF\xBB\xBF" + rss(rssItem(enclosure("a.mp3"))),
             {{"https://radio.test/podkasto/a.mp3", ""}}),
        read("utf16", utf16Document(), {{"https://radio.test/podkasto/a.mp3", ""}}),
        read("overlongAddressIsNoEnclosure",
             rss(rssItem(enclosure("https://cdn.test/" + std::string(kFeedAddressBytes, 'a') + ".mp3")) +
                 rssItem(enclosure("https://cdn.test/b.mp3"))),
             {{"https://cdn.test/b.mp3", ""}}),
        read("addressOfTheMostBytesKeptOneMoreIsNoEnclosure",
             rss(rssItem(enclosure(std::string("https://cdn.test/") + std::string(8192 - 21, 'a') + ".mp3")) +
                 rssItem(enclosure(std::string("https://cdn.test/") + std::string(8193 - 21, 'b') + ".mp3"))),
             {{std::string("https://cdn.test/") + std::string(8192 - 21, 'a') + ".mp3", ""}}),
        read("yearRunningIntoTheTimeIsNoDate",
             rss(rssItem(enclosure("https://cdn.test/a.mp3") + pubDate("Fri, 01 Mar 18:00:00 GMT"))),
             {{"https://cdn.test/a.mp3", ""}}),
        read("leadingBlanksUseNoRoomButOverlongDateIsNoDate",
             rss(rssItem(enclosure("https://cdn.test/a.mp3") + pubDate(std::string(1000, ' ') + "2013-03-01")) +
                 rssItem(enclosure("https://cdn.test/b.mp3") +
                         pubDate("Fri, 01 Mar " + std::string(kFeedDateBytes, ' ') + "2013"))),
             {{"https://cdn.test/a.mp3", "2013-03-01"}, {"https://cdn.test/b.mp3", ""}}),
        read("doctypeWithoutEntitiesIsRead",
             "<?xml version=\"1.0\"?>\n<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS 0.91//EN\" "
             "\"http://my.netscape.com/publish/formats/rss-0.91.dtd\">\n"
             "<rss version=\"0.91\"><channel>" +
                 rssItem(enclosure("a.mp3")) + kRssEnd,
             {{"https://radio.test/podkasto/a.mp3", ""}}),
        // rss, channel and item are three levels: the item's own elements
        // may nest 61 more.
        read("nestedToTheDeepestAllowed", rss(rssItem(enclosure("a.mp3") + nested(kFeedDepth - 3))),
             {{"https://radio.test/podkasto/a.mp3", ""}}),
        refused("nestedOneDeeper", rss(rssItem(enclosure("a.mp3") + nested(kFeedDepth - 2))),
                "not a podcast feed: elements nested deeper than 64"),
        refused("aMillionUnclosed", "<rss version=\"2.0\">" + repeated("<a>", 1'000'000),
                "not a podcast feed: elements nested deeper than 64"),
        // Far longer than the parser is handed at a time, with an item and
        // a fault well past the first piece.
        read("longDocument",
             rss("<!--" + std::string(100'000, 'x') + "-->\n" + rssItem(enclosure("a.mp3") + pubDate("2013-03-01"))),
             {{"https://radio.test/podkasto/a.mp3", "2013-03-01"}}),
        refused("brokenLineFarIntoALongDocument",
                rss("<!--" + std::string(100'000, '\n') + "-->\n" + rssItem("<pubDate>x</pubdate>")),
                "not a podcast feed: mismatched tag at line 100012"),
        refused("noAudioEnclosures", rss(rssItem(enclosure("https://cdn.test/a.pdf", "application/pdf"))),
                "the feed has no audio enclosures"),
        refused("emptyChannel", rss(""), "the feed has no audio enclosures"),
        refused("htmlPage", "<html><body><p>Ne trovita<br></body></html>",
                "not a podcast feed: the document is neither RSS nor Atom"),
        refused("plainText", "Ne trovita\n", "not a podcast feed: syntax error at line 1"),
        refused("cutShort", kRss + "  <item>\n    <title>Elsendo</title>\n    <encl",
                "not a podcast feed: unclosed token at line 11"),
        refused("emptyDocument", "", "not a podcast feed: no element found at line 1"),
        refused("brokenOnItsLine", rss(rssItem(enclosure("a.mp3") + "<pubDate>x</pubdate>")),
                "not a podcast feed: mismatched tag at line 12"),
        refused("undefinedEntity", rss(rssItem("<title>&nbsp;</title>")),
                "not a podcast feed: undefined entity at line 11"),
        refused("wellFormedButNoFeed", "<?xml version=\"1.0\"?><html><body/></html>",
                "not a podcast feed: the document is neither RSS nor Atom"),
        refused("rssVersionOneIsNeither",
                "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns=\"http://purl.org/rss/1.0/\">"
                "<item><enclosure url=\"a.mp3\" type=\"audio/mpeg\"/></item></rdf:RDF>",
                "not a podcast feed: the document is neither RSS nor Atom"),
        refused("otherEncodingNamed",
                "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<rss><channel>" + rssItem(enclosure("a.mp3")) +
                    kRssEnd,
                "not a podcast feed: the encoding \"windows-1252\" is not read (UTF-8, UTF-16, ISO-8859-1 and "
                "US-ASCII are)"),
        refused("entityDeclaration", kBillionLaughs, "not a podcast feed: entity declarations are not read"),
        refused("parameterEntityDeclaration", "<!DOCTYPE rss [<!ENTITY % p \"x\">]>" + rss(rssItem(enclosure("a.mp3"))),
                "not a podcast feed: entity declarations are not read"),
        refused("externalEntityDeclaration",
                "<!DOCTYPE rss [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + rss(rssItem(enclosure("a.mp3") + "&e;")),
                "not a podcast feed: entity declarations are not read")),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
