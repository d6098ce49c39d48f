// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/listers.h"

#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

// Checks the listing of station 6, where an entry is named after the linked MP3 file, without its
// extension. The table cases hand pages, saved files and expected entries to expectListing; they
// cover where a link starts and ends, which names are dropped as repeats, and what ends the walk.
// One more test builds a long page in a loop and runs ListerFixture directly to check the limit on
// the list's length.
constexpr StationIndex kRetradio = 6;

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">ludu</a>\n"; }

class RetradioTest : public ::testing::TestWithParam<ListerCase> {};

TEST_P(RetradioTest, ListsLinkedFiles) { expectListing(kRetradio, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Pages, RetradioTest,
    ::testing::Values(
        ListerCase{"fileNameWithoutExtensionAndMark",
                   {"<a href='http://r.test/files/2013-03-01.mp3'>a</a>" + anchor("http://r.test/files/kanto_1.mp3")},
                   {"esret-2013-03-01.mp3"},
                   {"2013-03-01*", "kanto_1"},
                   {"http://r.test/files/2013-03-01.mp3", "http://r.test/files/kanto_1.mp3"}},
        // Either quote ends a link, whichever quote opened it.
        ListerCase{"apostropheInDoubleQuotesEndsTheLink",
                   {anchor("http://r.test/f/o'http://r.test/f/2013-03-04.mp3") + "<a href='http://r.test/f/a\"b.mp3'>"},
                   {},
                   {"2013-03-04"},
                   {"http://r.test/f/2013-03-04.mp3"}},
        ListerCase{"capitalsAndQueriesNotListed",
                   {anchor("http://r.test/f/a.MP3") + anchor("http://r.test/f/b.mp3?x=1")},
                   {},
                   {},
                   {}},
        // Only the MP3 link just before counts; other addresses do not.
        ListerCase{"sameFileInARowOnce",
                   {anchor("http://r.test/f/x.mp3") + anchor("http://r.test/page.html") +
                    anchor("http://r.test/i.png") + anchor("http://r.test/f/x.mp3") + anchor("http://r.test/g/x.mp3") +
                    anchor("http://r.test/f/y.mp3") + anchor("http://r.test/f/x.mp3")},
                   {},
                   {"x", "y", "x"},
                   {"http://r.test/f/x.mp3", "http://r.test/f/y.mp3", "http://r.test/f/x.mp3"}},
        ListerCase{"unquotedLinkEndsTheWalk",
                   {anchor("http://r.test/f/a.mp3") + "http://r.test/f/b.mp3 </p>"},
                   {},
                   {"a"},
                   {"http://r.test/f/a.mp3"}},
        // The name starts after a "/" at position 10 or later; a link without
        // one names nothing when first, the file before it otherwise.
        ListerCase{"fileNameSlashFromPositionTen",
                   {anchor("http://a/d.mp3") + anchor("http://ab/c.mp3") + anchor("http://a/e.mp3") +
                    anchor("http://ab/f.mp3")},
                   {},
                   {"c", "f"},
                   {"http://ab/c.mp3", "http://ab/f.mp3"}},
        ListerCase{"pageUnreachable", {std::nullopt}, {}, {}, {}}),
    listerCaseName);

TEST(Retradio, StopsAtFiveHundredEntries) {
  ListerFixture f;
  std::string page;
  // The numbers make neighbouring names differ; equal ones in a row would collapse into one entry
  // and not reach the limit.
  for (int i = 0; i < 520; ++i) page += anchor("http://r.test/f/" + std::to_string(i) + ".mp3");
  f.pages.page(f.pageUrls(kRetradio)[0], page);
  f.run(kRetradio);
  const auto& list = f.state.station(kRetradio);
  EXPECT_EQ(list.size(), 500);
  EXPECT_EQ(list.count, 500);
  // The last index holding 499 shows that the first 500 links were kept, in page order, and links
  // 500 to 519 left out.
  EXPECT_EQ(shownText(list.entry(499)), "499");
  EXPECT_EQ(list.url(499), "http://r.test/f/499.mp3");
}

}  // namespace
}  // namespace zelvarin::testing
