// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_entries.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/save_names.h"
#include "support/case_names.h"
#include "text/safe_file_name.h"

namespace zelvarin {
namespace {

// An item: its enclosure, and its date as yyyy-mm-dd ("" for none).
struct In {
  std::string enclosure;
  std::string date;
};

// What an entry shows and the part of the file name it is saved under. The two can differ:
// "2013-03-01(Ve)" is saved as "2013-03-01". An empty namePart stands for an entry that is never
// saved.
struct Out {
  std::string text;
  std::string namePart;
  bool operator==(const Out&) const = default;
};

// The quotes make an empty name or a blank at either end visible in a failure.
void PrintTo(const Out& out, std::ostream* os) { *os << "\"" << out.text << "\" saved as \"" << out.namePart << "\""; }

struct EntriesCase {
  const char* name;
  FeedNaming naming;
  std::vector<In> items;
  std::vector<Out> entries;
};

void PrintTo(const EntriesCase& c, std::ostream* os) { *os << c.name; }

// The namings below keep a pointer to this object, so it must live at least as long as they do.
const DayAbbreviations kDays = standardDayAbbreviations();
// With the flag true, the weekday is added to the shown text only: "2013-03-01(Ve)" still saves as
// "2013-03-01". With it false, as in the next naming, both are the plain date.
const FeedNaming kPola{NamingRule::Date, true, "pola-", &kDays};
const FeedNaming k3zzz{NamingRule::Date, false, "3zzz-", &kDays};
// Under this rule the file name is used even when the item has a date, as the first item of
// "nameWithoutExtension" shows.
const FeedNaming kEsperanto{NamingRule::Name, false, "esp-", &kDays};
// Nothing is saved under this rule, so the text keeps its extension and the name part stays empty.
const FeedNaming kChina{NamingRule::None, false, "cxri-", &kDays};

// Longer than the 239 characters a saved name part keeps, so the "x" or "y" put after it is cut
// off and the two names become equal.
const std::string kLong(300, 'a');

class FeedEntriesTest : public ::testing::TestWithParam<EntriesCase> {};

// Checks the exact texts and name parts first, then two rules that hold for every case: an entry
// keeps the place and address of its item, and no two saved entries share a file name.
TEST_P(FeedEntriesTest, NamesByTheStationsRule) {
  const auto& c = GetParam();
  std::vector<FeedItem> items;
  for (const In& in : c.items) {
    FeedItem item;
    item.enclosure = in.enclosure;
    // An empty date becomes nullopt here, so an undated item does not depend on how parseDate
    // treats empty text.
    item.date = in.date.empty() ? std::nullopt : parseDate(in.date);
    items.push_back(std::move(item));
  }
  const auto entries = feedEntries(items, c.naming);
  std::vector<Out> got;
  for (const FeedEntry& e : entries) got.push_back({e.text, e.namePart});
  EXPECT_EQ(got, c.entries);
  // Has to be fatal: the loop below uses one index for both vectors and would run past the end of
  // items if there were more entries.
  ASSERT_EQ(entries.size(), items.size());
  std::set<std::string> files;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].url, items[i].enclosure);
    // Entries that are never saved all have the same empty name part, so putting them in the set
    // would report a clash that is none.
    if (!entries[i].namePart.empty()) {
      // insert() gives false in second when the name is already there. The whole file name is
      // compared, not the name part, because that is what would overwrite an earlier download.
      EXPECT_TRUE(files.insert(saveFileName(c.naming.prefix, entries[i].namePart)).second) << entries[i].namePart;
    }
  }
}

// Repeat numbers are given against the names already taken: "ep", "ep (2)", and then an item whose
// own name is "ep (2)" becomes "ep (2) (2)". What counts is the saved form: "a..b" saves as
// "a._b", so a later "a._b" gets " (2)" although the texts differ. An escape is decoded only where
// it gives printable text: "%20" and "%C4%89" are, while "%2F", "%0A" and a lone "%C4" stay as
// written. A long name is cut before its number is added, otherwise the cut would take the number
// away again.
INSTANTIATE_TEST_SUITE_P(
    Items, FeedEntriesTest,
    ::testing::Values(
        EntriesCase{"dateWithDay",
                    kPola,
                    {{"https://c.test/a.mp3", "2013-03-01"}, {"https://c.test/b.mp3", "2013-02-24"}},
                    {{"2013-03-01(Ve)", "2013-03-01"}, {"2013-02-24(Di)", "2013-02-24"}}},
        EntriesCase{"twoOnOneDayWithDay",
                    kPola,
                    {{"https://c.test/a.mp3", "2013-03-01"},
                     {"https://c.test/b.mp3", "2013-03-01"},
                     {"https://c.test/c.mp3", "2013-03-01"}},
                    {{"2013-03-01(Ve)", "2013-03-01"},
                     {"2013-03-01(Ve) (2)", "2013-03-01 (2)"},
                     {"2013-03-01(Ve) (3)", "2013-03-01 (3)"}}},
        EntriesCase{"plainDate",
                    k3zzz,
                    {{"https://c.test/a.mp3", "2013-02-25"}, {"https://c.test/b.mp3", "2013-02-25"}},
                    {{"2013-02-25", "2013-02-25"}, {"2013-02-25 (2)", "2013-02-25 (2)"}}},
        EntriesCase{"undatedShowsItsFileName",
                    kPola,
                    {{"https://c.test/sonoj/Elsendo%2012.mp3?x=1", ""}, {"https://c.test/a.mp3", "2013-03-01"}},
                    {{"Elsendo 12", "Elsendo 12"}, {"2013-03-01(Ve)", "2013-03-01"}}},
        EntriesCase{"undatedNamedLikeADateIsToldApart",
                    k3zzz,
                    {{"https://c.test/a.mp3", "2013-03-01"}, {"https://c.test/2013-03-01.mp3", ""}},
                    {{"2013-03-01", "2013-03-01"}, {"2013-03-01 (2)", "2013-03-01 (2)"}}},
        EntriesCase{
            "nameWithoutExtension",
            kEsperanto,
            {{"https://c.test/a/podkasto-123.mp3", "2013-03-01"}, {"https://c.test/b/Kanto.de.la.tago.MP3", ""}},
            {{"podkasto-123", "podkasto-123"}, {"Kanto.de.la.tago", "Kanto.de.la.tago"}}},
        EntriesCase{"sameFileNameInTwoFolders",
                    kEsperanto,
                    {{"https://c.test/a/ep.mp3", ""}, {"https://c.test/b/ep.mp3", ""}, {"https://d.test/ep.mp3", ""}},
                    {{"ep", "ep"}, {"ep (2)", "ep (2)"}, {"ep (3)", "ep (3)"}}},
        EntriesCase{
            "repeatThatMeetsALaterName",
            kEsperanto,
            {{"https://c.test/ep.mp3", ""}, {"https://c.test/x/ep.mp3", ""}, {"https://c.test/ep%20(2).mp3", ""}},
            {{"ep", "ep"}, {"ep (2)", "ep (2)"}, {"ep (2) (2)", "ep (2) (2)"}}},
        EntriesCase{"marksAtTheEndAreNoMarks",
                    kEsperanto,
                    {{"https://c.test/kanto*.mp3", ""}, {"https://c.test/vico%23%40.mp3", ""}},
                    {{"kanto_", "kanto_"}, {"vico__", "vico__"}}},
        EntriesCase{"escapesDecodedWhereTheyGiveText",
                    kEsperanto,
                    {{"https://c.test/%C4%89e%20ni.mp3", ""},
                     {"https://c.test/a%2Fb%5Cc.mp3", ""},
                     {"https://c.test/a%0Ab%7F.mp3", ""},
                     {"https://c.test/%20%20ep%20.mp3", ""},
                     {"https://c.test/%zz%4.mp3", ""},
                     {"https://c.test/%C4%20%41.mp3", ""},
                     {"https://c.test/%C2%85%41.mp3", ""}},
                    {{"\xC4\x89"
                      "e ni",
                      "\xC4\x89"
                      "e ni"},
                     {"a%2Fb%5Cc", "a%2Fb%5Cc"},
                     {"a%0Ab%7F", "a%0Ab%7F"},
                     {"ep", "ep"},
                     {"%zz%4", "%zz%4"},
                     {"%C4 A", "%C4 A"},
                     {"%C2%85A", "%C2%85A"}}},
        EntriesCase{"namesThatSaveAsOneFile",
                    kEsperanto,
                    {{"https://c.test/a..b.mp3", ""}, {"https://c.test/a._b.mp3", ""}},
                    {{"a..b", "a._b"}, {"a._b (2)", "a._b (2)"}}},
        EntriesCase{"longNamesCutBeforeTheRepeatNumber",
                    kEsperanto,
                    {{"https://c.test/" + kLong + "x.mp3", ""}, {"https://c.test/" + kLong + "y.mp3", ""}},
                    {{kLong + "x", std::string(239, 'a')}, {kLong + "y (2)", std::string(239, 'a') + " (2)"}}},
        EntriesCase{"noFileNameTakesTheFolderOrHost",
                    kEsperanto,
                    {{"https://c.test/sonoj/ep7/", ""}, {"https://c.test/?id=7", ""}, {"https://c.test/.mp3", ""}},
                    {{"ep7", "ep7"}, {"c", "c"}, {".mp3", ".mp3"}}},
        EntriesCase{"neverSavedShowsTheWholeFileName",
                    kChina,
                    {{"https://c.test/a/n-130301.mp3", "2013-03-01"}, {"https://c.test/b/n-130301.mp3", ""}},
                    {{"n-130301.mp3", ""}, {"n-130301.mp3 (2)", ""}}}),
    testing::NamedCase());

struct ExtensionCase {
  const char* name;
  std::string address;
  std::string type;
  // A view, so it must point at text that outlives the case; the cases below use string literals.
  std::string_view extension;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << c.name; }

class SavedExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

// A known extension in the path decides even against the type: "a.OGG?x=1" sent as audio/mpeg
// gives ".ogg". The type is asked only when the path settles nothing.
TEST_P(SavedExtensionTest, ThePathFirstThenTheType) {
  EXPECT_EQ(savedExtensionOf(GetParam().address, GetParam().type), GetParam().extension);
}

// The query is no part of the path, and letter case and blanks around the type do not matter.
// "audio/ogg" alone gives ".ogg", but with "codecs=opus" it gives ".opus". An .aac file is saved
// as ".m4a", and whatever neither path nor type settles, such as flac, ends as ".mp3".
INSTANTIATE_TEST_SUITE_P(
    Enclosures, SavedExtensionTest,
    ::testing::Values(ExtensionCase{"mp3", "http://r.test/a.mp3", "audio/mpeg", ".mp3"},
                      ExtensionCase{"oggByPath", "http://r.test/a.OGG?x=1", "audio/mpeg", ".ogg"},
                      ExtensionCase{"opusByPath", "http://r.test/a.opus", "", ".opus"},
                      ExtensionCase{"m4aByPath", "http://r.test/a.m4a", "audio/x-m4a", ".m4a"},
                      ExtensionCase{"aacIsSavedAsM4a", "http://r.test/a.aac", "", ".m4a"},
                      ExtensionCase{"oggByType", "http://r.test/episode/12", " Audio/Ogg ", ".ogg"},
                      ExtensionCase{"opusByType", "http://r.test/get?id=3", "audio/ogg; codecs=opus", ".opus"},
                      ExtensionCase{"mp4ByType", "http://r.test/play", "audio/mp4", ".m4a"},
                      ExtensionCase{"otherAudioIsMp3", "http://r.test/a.flac", "audio/flac", ".mp3"},
                      ExtensionCase{"noExtensionNoType", "http://r.test/play", "", ".mp3"}),
    testing::NamedCase());

// Both addresses shorten to "kanto". As kanto.ogg and kanto.mp3 they could lie side by side in a
// folder, but the text shown has no extension, so the second still needs its number.
TEST(FeedEntriesExtension, RepeatsAreToldApartByTheWholeSaveName) {
  std::vector<FeedItem> items(2);
  items[0].enclosure = "http://r.test/a/kanto.ogg";
  items[0].type = "audio/ogg";
  // No type is set here, so ".mp3" has to come without help from one.
  items[1].enclosure = "http://r.test/b/kanto.mp3";
  const std::vector<FeedEntry> entries = feedEntries(items, kEsperanto);
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].extension, ".ogg");
  EXPECT_EQ(entries[1].extension, ".mp3");
  EXPECT_EQ(entries[1].text, "kanto (2)") << "one text, shown apart";
}

}  // namespace
}  // namespace zelvarin
