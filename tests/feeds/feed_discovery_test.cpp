// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_discovery.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"

namespace zelvarin {
namespace {

// Runs pageFeedLinks over complete HTML texts and compares the address and title of each link it
// returns, in order, with a written-out list. Most cases build their text through page(), and the
// one test body hands it on together with kPage, the address against which relative links are
// resolved. What comes back is copied into the local Link type, which has its own equality and
// printer, so a mismatch is reported as readable pairs.
constexpr std::string_view kPage = "https://radio.test/podkastoj/index.html";

// Holds just the two fields under test, so the comparison does not depend on FeedLink being
// comparable or printable.
struct Link {
  std::string address;
  std::string title;
  bool operator==(const Link&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Link.
void PrintTo(const Link& l, std::ostream* os) { *os << l.address << " (" << l.title << ")"; }

struct PageCase {
  const char* name;
  std::string page;
  // The expected links in document order, with addresses already resolved and character references
  // such as &amp; decoded.
  std::vector<Link> links;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// The case's own markup goes in after the title, and the default body has no link, so with one
// argument any link found must come from the head.
std::string page(const std::string& head, const std::string& body = "<p>Bonvenon!</p>") {
  return "<!DOCTYPE html>\n<html lang=\"eo\">\n<head>\n<meta charset=\"utf-8\">\n<title>Radio</title>\n" + head +
         "</head>\n<body>\n" + body + "\n</body>\n</html>\n";
}

class FeedDiscoveryTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(FeedDiscoveryTest, FindsTheFeedsThePageNames) {
  const auto& c = GetParam();
  std::vector<Link> links;
  // Copies every result without sorting or filtering: a wrong order, a repeat or a surplus link
  // makes the vectors differ.
  for (const FeedLink& l : pageFeedLinks(c.page, kPage)) links.push_back({l.address, l.title});
  EXPECT_EQ(links, c.links);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FeedDiscoveryTest,
    ::testing::Values(
        PageCase{
            "rssAndAtomInOrder",
            page("<link rel=\"stylesheet\" href=\"/style.css\">\n"
                 "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"Elsendoj (RSS)\" "
                 "href=\"https://radio.test/feed.rss\">\n"
                 "<link rel=\"alternate\" type=\"application/atom+xml\" title=\"Elsendoj (Atom)\" "
                 "href=\"https://radio.test/feed.atom\">\n"
                 "<link rel=\"alternate\" hreflang=\"en\" href=\"/en/\">\n"),
            {{"https://radio.test/feed.rss", "Elsendoj (RSS)"}, {"https://radio.test/feed.atom", "Elsendoj (Atom)"}}},
        PageCase{"relativeHrefAgainstThePage",
                 page("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"feed.xml?lingvo=eo&amp;n=20\">"),
                 {{"https://radio.test/podkastoj/feed.xml?lingvo=eo&n=20", ""}}},
        PageCase{"baseElementCountsForLinksBeforeIt",
                 page("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"rss\">\n"
                      "<base href=\"https://cdn.test/radio/\">\n<base href=\"https://other.test/\">\n"),
                 {{"https://cdn.test/radio/rss", ""}}},
        PageCase{
            "relativeBase",
            page("<base href=\"../arkivo/\"><link rel=\"alternate\" type=\"application/atom+xml\" href=\"a.xml\">"),
            {{"https://radio.test/arkivo/a.xml", ""}}},
        PageCase{"upperCaseAndBlanksNeverCount",
                 page("<LINK REL=\"Feed ALTERNATE\" TYPE=\" Application/RSS+XML; charset=utf-8 \" "
                      "HREF=\"/Feed.RSS\" TITLE=\"  Radio  \">"),
                 {{"https://radio.test/Feed.RSS", "Radio"}}},
        PageCase{"linkInsideACommentDoesNotCount",
                 page("<!-- <link rel=\"alternate\" type=\"application/rss+xml\" href=\"/old.rss\"> -->\n"
                      "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/new.rss\">"),
                 {{"https://radio.test/new.rss", ""}}},
        PageCase{"linkInsideAScriptDoesNotCount",
                 page("<script>document.write('<link rel=\"alternate\" type=\"application/rss+xml\" "
                      "href=\"/script.rss\">');</script>"),
                 {}},
        PageCase{"linkInTheBodyCounts",
                 page("", "<div><link rel=alternate type=application/rss+xml href=/body.rss></div>"),
                 {{"https://radio.test/body.rss", ""}}},
        PageCase{"otherRelsAndTypesPassedOver",
                 page("<link rel=\"alternative\" type=\"application/rss+xml\" href=\"/a\">"
                      "<link rel=\"alternate\" type=\"text/html\" href=\"/b\">"
                      "<link rel=\"alternate\" type=\"application/rss+xml\">"
                      "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"  \">"
                      "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"ftp://radio.test/c\">"
                      "<link type=\"application/rss+xml\" href=\"/d\">"),
                 {}},
        PageCase{"repeatsOnce",
                 page("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/f\">"
                      "<link rel=\"alternate\" type=\"application/atom+xml\" href=\"https://radio.test/f\">"),
                 {{"https://radio.test/f", ""}}},
        PageCase{"unclosedTagReadAsABrowserReadsIt",
                 "<html><head><title>x</title><link rel=alternate type='application/rss+xml' href='/r'"
                 "<p>nefermita",
                 {{"https://radio.test/r", ""}}},
        PageCase{"notHtmlAtAll", "Ne trovita\n", {}}, PageCase{"emptyPage", "", {}}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
