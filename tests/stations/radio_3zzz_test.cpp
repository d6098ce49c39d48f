// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/listers.h"

#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

// Checks that station 2's lister gathers .mp3 links from its three blog pages into one list, each
// named by the start of its file name. Rows give the pages in reading order, and pages a row
// leaves out are served empty. Repeats are judged by the whole address and across pages, so the
// same file name in another folder gets its own entry.
constexpr StationIndex k3zzz = 2;

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">play</a>\n"; }

class Radio3zzzTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(Radio3zzzTest, ListsBlogLinks) { expectListing(k3zzz, GetParam()); }

// Ten characters are kept, so "2013-02-25_esperanto.mp3" shows as 2013-02-25, while "short.mp3"
// has only nine and stays whole, extension included. "x.mp3" has no slash before a file name and
// gives no entry. The unreachable second page does not keep the third from being read.
INSTANTIATE_TEST_SUITE_P(
    Pages, Radio3zzzTest,
    ::testing::Values(ListerCase{"dateIsFirstTenOfFileNameWithMark",
                                 {anchor("http://m.test/a/2013-02-25_esperanto.mp3") +
                                  anchor("http://m.test/a/2013-02-26.mp3")},
                                 {"3zzz-2013-02-25.mp3"},
                                 {"2013-02-25*", "2013-02-26"},
                                 {"http://m.test/a/2013-02-25_esperanto.mp3", "http://m.test/a/2013-02-26.mp3"}},
                      ListerCase{"oneEntryPerLinkAcrossPages",
                                 {anchor("http://m.test/a/2013-02-25.mp3") + anchor("http://m.test/a/2013-02-25.mp3"),
                                  anchor("http://m.test/a/2013-02-25.mp3") + anchor("http://m.test/b/2013-02-25.mp3"),
                                  anchor("http://m.test/a/2013-02-25.mp3")},
                                 {},
                                 {"2013-02-25", "2013-02-25"},
                                 {"http://m.test/a/2013-02-25.mp3", "http://m.test/b/2013-02-25.mp3"}},
                      ListerCase{"shortNameWholeAndNoNameSkipped",
                                 {"<enclosure url='http://m.test/c/short.mp3'/> <a href=\"x.mp3\">", std::nullopt,
                                  anchor("http://m.test/d/2013-03-01.mp3")},
                                 {},
                                 {"short.mp3", "2013-03-01"},
                                 {"http://m.test/c/short.mp3", "http://m.test/d/2013-03-01.mp3"}}),
    listerCaseName);

}  // namespace
}  // namespace zelvarin::testing
