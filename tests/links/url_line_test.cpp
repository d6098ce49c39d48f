/*
 * Checks the two ways an address reaches the desktop: sendURL, which also puts it in the view's
 * URL line, and urlLineEnter, which gets the line as typed. The fakes record what they are given,
 * and the tests compare whole lists, so an extra call fails as surely as a missing one.
 */
#include "links/url_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using testing::FakeDesktop;
using testing::FakeMainView;
using testing::FakePrompter;

TEST(SendUrl, ShowsTheAddressThenOpensIt) {
  FakeDesktop desktop;
  FakeMainView view;
  sendURL(desktop, view, "http://a.test/");
  EXPECT_EQ(view.urlText, "http://a.test/");
  EXPECT_EQ(desktop.opened, std::vector<std::string>{"url:http://a.test/"});
}

// What Enter in the URL line hands to the desktop, and what it says.
struct UrlLineCase {
  const char* name;
  std::string line;
  // Each record is "url:" and then the exact text; an empty list means nothing may be opened.
  std::vector<std::string> opened;
  std::vector<std::string> messages;
};

class UrlLineEnterTest : public ::testing::TestWithParam<UrlLineCase> {};

TEST_P(UrlLineEnterTest, HandsTheLineOverAsTyped) {
  FakeDesktop desktop;
  FakePrompter prompter;
  FakeMainView view;
  // Filled in beforehand so that the last check can tell whether Enter altered the line.
  view.urlText = GetParam().line;
  urlLineEnter(desktop, prompter, view, GetParam().line);
  EXPECT_EQ(desktop.opened, GetParam().opened);
  EXPECT_EQ(prompter.messages, GetParam().messages);
  EXPECT_EQ(view.urlText, GetParam().line);
}

// A dash matters only as the first character: "a-b --c" is opened, while "--help" opens nothing
// and gives one message that quotes it.
INSTANTIATE_TEST_SUITE_P(
    Lines, UrlLineEnterTest,
    ::testing::Values(
        UrlLineCase{"EmptyDoesNothing", "", {}, {}},
        UrlLineCase{"WordsStayWords", " no address here ", {"url: no address here "}, {}},
        UrlLineCase{"NothingIsEncoded", "not an address", {"url:not an address"}, {}},
        UrlLineCase{
            "ShellCharactersArePlainText", "$(touch x); a|b `c` 'd' \"e\"", {"url:$(touch x); a|b `c` 'd' \"e\""}, {}},
        UrlLineCase{"QueryKeptAsWritten", "http://a.test/p?x=%20&y=1#top", {"url:http://a.test/p?x=%20&y=1#top"}, {}},
        UrlLineCase{"DashInsideIsFine", "a-b --c", {"url:a-b --c"}, {}},
        UrlLineCase{
            "LeadingDashIsRefused", "--help", {}, {"Ne malfermas \"--help\": adreso ne komencigxas per \"-\"."}},
        UrlLineCase{"SingleDashIsRefused", "-", {}, {"Ne malfermas \"-\": adreso ne komencigxas per \"-\"."}}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
