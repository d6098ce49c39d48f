// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/safe_file_name.h"

#include <gtest/gtest.h>

#include <string>

#include "app/save_names.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

// Checks how arbitrary text becomes one file name, and how that name is joined with a prefix, an
// extension and a folder. The table feeds single texts to safeFileName; the later tests cover the
// length limit and the joins made by saveFileName and savePath, where a dot or a long name could
// break a rule that each part keeps alone.
struct SafeCase {
  const char* name;
  std::string in;
  std::string out;
};

class SafeFileNameTest : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafeFileNameTest, StaysInsideTheFolder) { EXPECT_EQ(safeFileName(GetParam().in), GetParam().out); }

// A dot straight after a dot becomes "_", as does each separator, so "../" turns into ".__".
// Malformed UTF-8 costs one "_" per byte: the overlong slash C0 AF gives two. The control case
// passes its length, 5, because the text holds a zero byte that would otherwise end it. Literals
// are split after a hex escape where the next letter, "b", would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeFileNameTest,
    ::testing::Values(SafeCase{"date", "2013-03-01", "2013-03-01"},
                      SafeCase{"name", "Elsendo 12 (fina)", "Elsendo 12 (fina)"},
                      SafeCase{"separator", "../../etc/passwd", ".__.__etc_passwd"}, SafeCase{"dotDot", "..", "._"},
                      SafeCase{"dot", ".", "_"}, SafeCase{"control", std::string("a\nb\0c", 5), "a_b_c"},
                      SafeCase{"backslash", "a\\b", "a_b"}, SafeCase{"utf8Kept", "Ĉu vi?", "Ĉu vi?"},
                      SafeCase{"strayByte",
                               "a\xFF"
                               "b",
                               "a_b"},
                      SafeCase{"cutSequence", "a\xC4", "a_"},
                      SafeCase{"overlongSlash",
                               "a\xC0\xAF"
                               "b",
                               "a__b"},
                      SafeCase{"surrogate", "\xED\xA0\x80", "___"}, SafeCase{"pastU10FFFF", "\xF4\x90\x80\x80", "____"},
                      SafeCase{"fourBytesKept", "\xF0\x9F\x8E\xB5", "\xF0\x9F\x8E\xB5"},
                      // One "_" for each control or bidirectional character,
                      // however many bytes it takes; its neighbours stay.
                      SafeCase{"delete",
                               "a\x7F"
                               "b",
                               "a_b"},
                      SafeCase{"firstAndLastC1",
                               "\xC2\x80"
                               "a\xC2\x9F",
                               "_a_"},
                      SafeCase{"afterC1Kept", "\xC2\xA0", "\xC2\xA0"},
                      SafeCase{"rightToLeftOverride", "bidi\xE2\x80\xAEgpj.exe", "bidi_gpj.exe"},
                      SafeCase{"embeddingsAndIsolates", "\xE2\x80\xAA\xE2\x80\xAD\xE2\x81\xA6\xE2\x81\xA9", "____"},
                      SafeCase{"besideTheBidiControlsKept", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
                               "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
                      SafeCase{"overlongControl", "\xE0\x80\x9B", "___"}),
    testing::NamedCase());

TEST(SafeFileName, CutsLongNamesOnCharacterBoundariesKeepingTheExtension) {
  const std::string longName(300, 'a');
  EXPECT_EQ(safeFileName(longName).size(), 255u);
  std::string accented;
  for (int i = 0; i < 200; ++i) accented += "ĉ";  // two bytes each
  // The 400 bytes are cut to 127 whole characters, 254 bytes; filling byte 255 would split a
  // character.
  EXPECT_EQ(safeFileName(accented, 255).size(), 254u);
  const std::string file = saveFileName("esret-", longName);
  // The name alone is shortened: 6 bytes of prefix, 245 of name and 4 of ".mp3" make 255.
  EXPECT_EQ(file.size(), 255u);
  EXPECT_EQ(file.substr(0, 6), "esret-");
  EXPECT_EQ(file.substr(file.size() - 4), ".mp3");
  EXPECT_EQ(savePath("/music/", "pola-", "2008-02-26"), "/music/pola-2008-02-26.mp3");
  EXPECT_EQ(savePath("/music", "esp-", "../x"), "/music/esp-.__x.mp3");
}

// Two dots can also meet at a join, where neither part holds a pair: "abc." before ".mp3", or
// "esp." before ".abc". The second row shows that the prefix keeps its dot and the name gives way.
TEST(SaveFileName, NoJoinMakesTwoDots) {
  EXPECT_EQ(saveFileName("esp-", "abc."), "esp-abc_.mp3");
  EXPECT_EQ(saveFileName("esp.", ".abc"), "esp._abc.mp3");
  EXPECT_EQ(saveFileName("esp-", "."), "esp-_.mp3");
  // An extension already in the name is kept as part of it, and ".mp3" is still added.
  EXPECT_EQ(saveFileName("esp-", "\xFF.mp3"), "esp-_.mp3.mp3");
}

}  // namespace
}  // namespace zelvarin
