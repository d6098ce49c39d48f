// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/listers.h"

#include <gtest/gtest.h>

#include "stations/lister_fixture.h"

namespace zelvarin::testing {
namespace {

constexpr StationIndex kBoaNova = 3;

// Ends each link with a line break, so joined calls make a page whose links stand in the order
// they are written; the cases below depend on that order.
std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">audu</a>\n"; }

// Each case gives, in order, its name, the pages served, the names of files already saved, the
// entry texts expected and the addresses expected. Texts and addresses pair up by position.
class BoaNovaTest : public ::testing::TestWithParam<ListerCase> {};

// The same check serves listings with entries and empty ones; a new case needs only another row
// below.
TEST_P(BoaNovaTest, ListsBilingualBroadcasts) { expectListing(kBoaNova, GetParam()); }

// A saved boanova-2013-02-24.mp3 turns the text of that date into "2013-02-24*", while 2013-03-03
// has no file and stays unmarked. Dates alone decide duplicates: the mirror's link and parto2
// repeat a date already listed, so four links give two entries. A link counts only with "dulingve"
// in its folder and a file name starting with "falamundo", both in small letters, so
// "la-falamundo" is passed over. A page that cannot be fetched gives an empty list.
INSTANTIATE_TEST_SUITE_P(Pages, BoaNovaTest,
                         ::testing::Values(ListerCase{"dateAfterFileStartWithMark",
                                                      {anchor("http://b.test/dulingve/falamundo-2013-02-24.mp3") +
                                                       anchor("http://b.test/dulingve/falamundo-2013-03-03.mp3")},
                                                      {"boanova-2013-02-24.mp3"},
                                                      {"2013-02-24*", "2013-03-03"},
                                                      {"http://b.test/dulingve/falamundo-2013-02-24.mp3",
                                                       "http://b.test/dulingve/falamundo-2013-03-03.mp3"}},
                                           ListerCase{
                                               "oneEntryPerDateFirstLinkKept",
                                               {anchor("http://b.test/dulingve/falamundo-2013-02-24.mp3") +
                                                anchor("http://mirror.test/dulingve/falamundo-2013-02-24.mp3") +
                                                anchor("http://b.test/dulingve/falamundo-2013-03-10_parto1.mp3") +
                                                anchor("http://b.test/dulingve/falamundo-2013-03-10_parto2.mp3")},
                                               {},
                                               {"2013-02-24", "2013-03-10"},
                                               {"http://b.test/dulingve/falamundo-2013-02-24.mp3",
                                                "http://b.test/dulingve/falamundo-2013-03-10_parto1.mp3"}},
                                           ListerCase{"bothTestsCaseSensitive",
                                                      {anchor("http://b.test/unulingve/falamundo-2013-02-24.mp3") +
                                                       anchor("http://b.test/dulingve/Falamundo-2013-02-24.mp3") +
                                                       anchor("http://b.test/DULINGVE/falamundo-2013-02-24.mp3") +
                                                       anchor("http://b.test/dulingve/la-falamundo-2013-02-24.mp3")},
                                                      {},
                                                      {},
                                                      {}},
                                           ListerCase{"pageUnreachable", {std::nullopt}, {}, {}, {}}),
                         listerCaseName);

}  // namespace
}  // namespace zelvarin::testing
