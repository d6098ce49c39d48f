// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_pages/url_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using testing::FakeDesktop;
using testing::FakeMainView;

// The address must reach both places: the URL line of the view and the desktop. The fake desktop
// notes an opened address with "url:" in front.
TEST(SendUrl, ShowsTheAddressThenOpensIt) {
  FakeDesktop desktop;
  FakeMainView view;
  sendURL(desktop, view, "http://a.test/");
  EXPECT_EQ(view.urlText, "http://a.test/");
  EXPECT_EQ(desktop.opened, std::vector<std::string>{"url:http://a.test/"});
}

// What Enter in the URL line hands to the desktop.
struct UrlLineCase {
  // One row: the typed line and the calls the desktop must have noted, none at all for an empty
  // line.
  const char* name;
  std::string line;
  std::vector<std::string> opened;
};

class UrlLineEnterTest : public ::testing::TestWithParam<UrlLineCase> {};

TEST_P(UrlLineEnterTest, HandsTheLineOverAsTyped) {
  FakeDesktop desktop;
  FakeMainView view;
  // The view is filled first, as if the user had typed the line, so the last check can tell
  // whether Enter changed what is shown.
  view.urlText = GetParam().line;
  urlLineEnter(desktop, view, GetParam().line);
  EXPECT_EQ(desktop.opened, GetParam().opened);
  EXPECT_EQ(view.urlText, GetParam().line);
}

// The line is passed on byte for byte: outer blanks stay, nothing is encoded, and %20 is neither
// decoded nor encoded again. Quotes and $( ) are plain text at this point, so whatever starts a
// program with the line must not pass it through a shell.
INSTANTIATE_TEST_SUITE_P(
    Lines, UrlLineEnterTest,
    ::testing::Values(
        UrlLineCase{"EmptyDoesNothing", "", {}},
        UrlLineCase{"WordsStayWords", " no address here ", {"url: no address here "}},
        UrlLineCase{"NothingIsEncoded", "not an address", {"url:not an address"}},
        UrlLineCase{
            "ShellCharactersArePlainText", "$(touch x); a|b `c` 'd' \"e\"", {"url:$(touch x); a|b `c` 'd' \"e\""}},
        UrlLineCase{"QueryKeptAsWritten", "http://a.test/p?x=%20&y=1#top", {"url:http://a.test/p?x=%20&y=1#top"}},
        UrlLineCase{"DashInsideIsFine", "a-b --c", {"url:a-b --c"}},
        // The desktop keeps it from its opener program.
        UrlLineCase{"LeadingDashGoesToTheDesktop", "--help", {"url:--help"}}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
