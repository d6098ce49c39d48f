// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/link_walk.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_names.h"

namespace zelvarin {
namespace {

// One row: the text to search, then the link, its file name and what must be left of the text
// afterwards.
struct LinkCase {
  const char* name;
  std::string text;
  std::string link;
  std::string fileName;
  std::string rest;
};

class NextMp3LinkTest : public ::testing::TestWithParam<LinkCase> {};

// Both arguments are changed by the call: text moves on to just behind the link, and fileName
// receives the name. text is only a view of the row's string, which has to stay alive while it is
// used.
TEST_P(NextMp3LinkTest, GivesLinkFileNameAndRest) {
  const auto& c = GetParam();
  std::string_view text = c.text;
  std::string_view fileName;
  const auto link = nextMp3Link(text, fileName);
  EXPECT_EQ(link, c.link);
  EXPECT_EQ(fileName, c.fileName);
  EXPECT_EQ(text, c.rest);
}

// A link ends with ".mp3" in small letters and starts after the nearest quote, ">" or "=" before
// it, or at the start of the text. A file name is given only when the last slash is the fifth
// character or later: "abcd/e.mp3" gives "e.mp3", "abc/d.mp3" gives none. Without a link all three
// results are empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextMp3LinkTest,
    ::testing::Values(LinkCase{"href", R"(<a href="http://h/audio/2008-02-15.mp3">x</a>)",
                               "http://h/audio/2008-02-15.mp3", "2008-02-15.mp3", R"(">x</a>)"},
                      LinkCase{"bareSingleQuoted", "<enclosure url='x.mp3' />", "x.mp3", "", "' />"},
                      LinkCase{"capitalsNotFound", "a.MP3 b", "", "", ""},
                      LinkCase{"noLink", "nothing here", "", "", ""},
                      LinkCase{"query", "\"http://h/a/b.mp3?x=1\"", "http://h/a/b.mp3", "b.mp3", "?x=1\""},
                      LinkCase{"afterTag", "<p>http://h/a/c.mp3</p>", "http://h/a/c.mp3", "c.mp3", "</p>"},
                      LinkCase{"blankIsNoDelimiter", "=see http://h/d/e.mp3", "see http://h/d/e.mp3", "e.mp3", ""},
                      LinkCase{"startOfText", "abc/d.mp3", "abc/d.mp3", "", ""},
                      LinkCase{"slashAtFive", "abcd/e.mp3", "abcd/e.mp3", "e.mp3", ""},
                      LinkCase{"shortLinkNoName", "'a/.mp3", "a/.mp3", "", ""},
                      LinkCase{"lastCharSlashIgnored", "\"http://h/x/.mp3", "http://h/x/.mp3", ".mp3", ""}),
    testing::NamedCase());

// The same view goes into each call, so every search starts where the last link ended. The empty
// link at the end, with the text used up, is what stops a loop over a page.
TEST(NextMp3Link, WalksLinksInPageOrder) {
  std::string page = R"(<a href="http://h/1.mp3">1</a> <a href='http://h/2.mp3'>2</a>)";
  std::string_view text = page;
  std::string_view name;
  EXPECT_EQ(nextMp3Link(text, name), "http://h/1.mp3");
  EXPECT_EQ(nextMp3Link(text, name), "http://h/2.mp3");
  EXPECT_EQ(nextMp3Link(text, name), "");
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace zelvarin
