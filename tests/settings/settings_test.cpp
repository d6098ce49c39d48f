// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "app/hosts.h"
#include "settings/ini_text.h"

#include <set>
#include "fakes/fakes.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using testing::MemorySettingsStore;

// One row of the read table. A file of nullopt stands for a store that holds no settings file,
// which differs from a file without the section or the key, though those rows end in the fallback
// too. The expected text is what comes back after the blanks around the value are gone.
struct ReadCase {
  const char* name;
  std::optional<std::string> file;
  std::string key;
  std::string fallback;
  std::string expected;
};

class ReadSettingTest : public ::testing::TestWithParam<ReadCase> {};

// Each row gets a store and a Settings of its own, so no row sees another's text. The Settings
// object works on the store it is given, so the store must outlive it.
TEST_P(ReadSettingTest, ReadsAsTheProfileRoutinesDo) {
  const auto& c = GetParam();
  MemorySettingsStore store;
  store.text = c.file;
  Settings settings(store);
  EXPECT_EQ(settings.readSetting(c.key, c.fallback), c.expected);
}

// 217 characters: 11 for "/home/user/", 200 letters and 6 for "/radio". The row longValueWhole
// expects all of them back, so a reader with a smaller fixed buffer would fail there.
const std::string kLongFolder = "/home/user/" + std::string(200, 'a') + "/radio";

// The fallback serves only a missing file, section or key: "mp3=" gives "" and not "1". The
// fallback is trimmed like a stored value, so " /own " comes back as "/own". In trailingNulDropped
// the explicit length 17 carries the NUL into the string, which a plain literal would lose: 11
// bytes of header line, 5 of "mp3=2" and the NUL itself, so the text ends there without a line
// feed. In markOnlyAtTheStart the mark before the second header keeps that line from counting as a
// header, so its key is not found and "1" comes back.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSettingTest,
    ::testing::Values(
        ReadCase{"noFile", std::nullopt, "mp3", "1", "1"},
        ReadCase{"noSection", std::string("[OTHER]\nmp3=2\n"), "mp3", "1", "1"},
        ReadCase{"noKey", std::string("[ZELVARIN]\nhozon=/x\n"), "mp3", "1", "1"},
        ReadCase{"leadingBlankTrimmed", std::string("[ZELVARIN]\nmp3= 2\n"), "mp3", "1", "2"},
        ReadCase{"emptyValueIsNotDefault", std::string("[ZELVARIN]\nmp3=\n"), "mp3", "1", ""},
        ReadCase{"blanksAroundFolder", std::string("[ZELVARIN]\nhozon=   /music/radio   \n"), "hozon", "/d",
                 "/music/radio"},
        ReadCase{"caseBlindNames", std::string("[zelVarin]\nMP3=0\n"), "mp3", "1", "0"},
        ReadCase{"crlfLines", std::string("[ZELVARIN]\r\nmp3= 0\r\n"), "mp3", "1", "0"},
        ReadCase{"firstDuplicateCounts", std::string("[ZELVARIN]\nmp3=0\nmp3=2\n"), "mp3", "1", "0"},
        ReadCase{"noTrailingNewline", std::string("[ZELVARIN]\nmp3=2"), "mp3", "1", "2"},
        ReadCase{"linesWithoutEquals", std::string("[ZELVARIN]\ngarbage\nmp3=2\n"), "mp3", "1", "2"},
        ReadCase{"longValueWhole", "[ZELVARIN]\nhozon=" + kLongFolder + "\n", "hozon", "/d", kLongFolder},
        ReadCase{"trailingNulDropped", std::string("[ZELVARIN]\nmp3=2\0\n", 17), "mp3", "1", "2"},
        ReadCase{"defaultTrimmed", std::nullopt, "hozon", " /own ", "/own"},
        ReadCase{"keyInLaterSection", std::string("[A]\nmp3=0\n[ZELVARIN]\nmp3=2\n"), "mp3", "1", "2"},
        ReadCase{"byteOrderMarkSkipped", std::string("\xEF\xBB\xBF[ZELVARIN]\r\nmp3= 2\r\n"), "mp3", "1", "2"},
        ReadCase{"markOnlyAtTheStart", std::string("[A]\n\xEF\xBB\xBF[ZELVARIN]\nmp3=2\n"), "mp3", "1", "1"}),
    testing::NamedCase());

// The same Settings object answers twice over changed text, so the reader must look at the store
// again at the second call and not keep the first text.
TEST(ReadSetting, BinaryOrHugeFileReadsWithoutCrash) {
  MemorySettingsStore store;
  std::string junk;
  // 131 is odd, so every run of 256 bytes holds each byte value once, NUL, line ends and brackets
  // among them. The product stays below 2^31 for the whole megabyte, so the int does not overflow.
  for (int i = 0; i < 1 << 20; ++i) junk += static_cast<char>((i * 131) % 256);
  store.text = junk;
  Settings settings(store);
  EXPECT_EQ(settings.readSetting("mp3", "1"), "1");
  // The line feed in front puts the section header at the start of a line whatever the junk ended
  // with. The key must be found with a megabyte of junk on both sides.
  store.text = junk + "\n[ZELVARIN]\nmp3=0\n" + junk;
  EXPECT_EQ(settings.readSetting("mp3", "1"), "0");
}

// One row of the write table: the whole file before and after one write, so a change to any other
// line shows up. A before of nullopt means that no file exists yet.
struct WriteCase {
  const char* name;
  std::optional<std::string> before;
  std::string key;
  std::string value;
  std::string after;
};

class WriteSettingTest : public ::testing::TestWithParam<WriteCase> {};

// The result is true in all rows, also in the two where a line feed or carriage return in the
// value keeps it from being stored. A true result therefore does not prove that the value is in
// the file.
TEST_P(WriteSettingTest, KeepsEveryOtherLine) {
  const auto& c = GetParam();
  MemorySettingsStore store;
  store.text = c.before;
  Settings settings(store);
  EXPECT_TRUE(settings.writeSetting(c.key, c.value));
  EXPECT_EQ(store.text.value_or("<none>"), c.after);
}

// The value goes in exactly as given, so " 2" becomes "mp3= 2", and a replaced line takes the
// caller's spelling of the key: "Mp3=1" turns into "mp3= 2". A new key goes after the last filled
// line of its section, ahead of the blank line before [HOSTS]. Added lines take the line ends the
// file already uses, and a last line without an end is completed first, or the new text would run
// into it. A line feed in a value would start a line of its own, here a forged [HOSTS] section, so
// the file stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteSettingTest,
    ::testing::Values(
        WriteCase{"createsFile", std::nullopt, "mp3", " 0", "[ZELVARIN]\nmp3= 0\n"},
        WriteCase{"replacesKeyInPlace", std::string("; mine\n[ZELVARIN]\nMp3=1\nhozon=/a\n[HOSTS]\nx=y\n"), "mp3", " 2",
                  "; mine\n[ZELVARIN]\nmp3= 2\nhozon=/a\n[HOSTS]\nx=y\n"},
        WriteCase{"addsKeyAtSectionEnd", std::string("[ZELVARIN]\nmp3= 1\n\n[HOSTS]\nx=y\n"), "hozon", "/m",
                  "[ZELVARIN]\nmp3= 1\nhozon=/m\n\n[HOSTS]\nx=y\n"},
        // The reader takes the first copy of a section that appears twice.
        WriteCase{"addsKeyToTheFirstOfTwoSections",
                  std::string("[ZELVARIN]\nmp3= 1\n[HOSTS]\nx=y\n[ZELVARIN]\nextra=1\n"), "hozon", "/m",
                  "[ZELVARIN]\nmp3= 1\nhozon=/m\n[HOSTS]\nx=y\n[ZELVARIN]\nextra=1\n"},
        WriteCase{"replacesKeyInTheFirstOfTwoSections", std::string("[ZELVARIN]\nhozon=/a\n[ZELVARIN]\nhozon=/b\n"),
                  "hozon", "/m", "[ZELVARIN]\nhozon=/m\n[ZELVARIN]\nhozon=/b\n"},
        WriteCase{"appendsSection", std::string("[HOSTS]\nx=y"), "mp3", " 1", "[HOSTS]\nx=y\n[ZELVARIN]\nmp3= 1\n"},
        WriteCase{"sectionOnLastLine", std::string("[ZELVARIN]"), "mp3", " 1", "[ZELVARIN]\nmp3= 1\n"},
        WriteCase{"keepsCrlf", std::string("[ZELVARIN]\r\nmp3= 1\r\nhozon=/a\r\n"), "mp3", " 0",
                  "[ZELVARIN]\r\nmp3= 0\r\nhozon=/a\r\n"},
        WriteCase{"crlfOnAddedKey", std::string("[ZELVARIN]\r\nmp3= 1\r\n"), "hozon", "/m",
                  "[ZELVARIN]\r\nmp3= 1\r\nhozon=/m\r\n"},
        WriteCase{"crlfOnAddedSection", std::string("[HOSTS]\r\nx=y"), "mp3", " 1",
                  "[HOSTS]\r\nx=y\r\n[ZELVARIN]\r\nmp3= 1\r\n"},
        WriteCase{"loneCrAtTheEndCompleted", std::string("[ZELVARIN]\r\nmp3= 1\r"), "hozon", "/m",
                  "[ZELVARIN]\r\nmp3= 1\r\nhozon=/m\r\n"},
        WriteCase{"byteOrderMarkKept", std::string("\xEF\xBB\xBF[ZELVARIN]\nmp3= 1\n"), "mp3", " 2",
                  "\xEF\xBB\xBF[ZELVARIN]\nmp3= 2\n"},
        WriteCase{"sectionAfterLoneMark", std::string("\xEF\xBB\xBF"), "mp3", " 2", "\xEF\xBB\xBF[ZELVARIN]\nmp3= 2\n"},
        WriteCase{"valueEndsAtNul", std::nullopt, "hozon", std::string("/a\0/b", 5), "[ZELVARIN]\nhozon=/a\n"},
        WriteCase{"lineFeedRefused", std::string("[ZELVARIN]\nhozon=/a\n"), "hozon", "/b\n[HOSTS]\npola-site=x",
                  "[ZELVARIN]\nhozon=/a\n"},
        WriteCase{"carriageReturnRefused", std::nullopt, "hozon", "/b\rmp3=0", "<none>"}),
    testing::NamedCase());

// The reason follows the file name in the message, and the stored text must be the old one in
// full, neither emptied nor half replaced.
TEST(WriteSetting, FailedWriteLeavesFileAndSaysWhy) {
  MemorySettingsStore store;
  store.text = "[ZELVARIN]\nmp3= 1\n";
  store.failWrites = true;
  Settings settings(store);
  EXPECT_EQ(settings.writeSetting("mp3", " 2").error(), "Ne povas skribi zelvarin.ini: Read-only file system");
  EXPECT_EQ(*store.text, "[ZELVARIN]\nmp3= 1\n");
}

// Starts without a file, so the first write creates the section and the second adds to it; reading
// hozon last shows that the second write kept it. The mode is written as " 2" and read as "2",
// because the reader trims the blank.
TEST(WriteSetting, ValueWrittenReadsBack) {
  MemorySettingsStore store;
  Settings settings(store);
  const std::string folder = "/media/usb/" + std::string(300, 'r');
  ASSERT_TRUE(settings.writeSetting("hozon", folder));
  ASSERT_TRUE(settings.writeSetting("mp3", " 2"));
  EXPECT_EQ(settings.readSetting("hozon", "/own"), folder);
  EXPECT_EQ(settings.readSetting("mp3", "1"), "2");
}

// Host names follow the reading rules of the other settings: case does not count and blanks around
// the equals sign are dropped. An empty value, as for feed-hub, leaves the default in place, and
// so does a key that is absent, as for CriMms. The unknown key disturbs none of the others.
TEST(HostSettings, OverridesFromHostsSectionOthersDefault) {
  MemorySettingsStore store;
  store.text = "[HOSTS]\nPola-Site = 127.0.0.1:8080\nfeed-hub=\nnot-a-key=x\n";
  const Hosts hosts = Settings(store).hosts();
  EXPECT_EQ(hosts.http(HostKey::PolaSite, "/eo/"), "http://127.0.0.1:8080/eo/");
  EXPECT_EQ(hosts.host(HostKey::FeedHub), "feeds.feedburner.com");
  EXPECT_EQ(hosts.url("mms", HostKey::CriMms, "/esperanto/"), "mms://cri-mms.invalid/esperanto/");
}

TEST(HostKeys, EveryKeyHasItsOwnNameAndADefault) {
  std::set<std::string_view> names;
  for (int i = 0; i < kHostKeyCount; ++i) {
    const auto& info = hostKeyTable()[static_cast<std::size_t>(i)];
    // The table is indexed by the key's number, so an entry out of order would give one key the
    // name and default host of another.
    EXPECT_EQ(static_cast<int>(info.key), i) << info.name;
    EXPECT_FALSE(info.defaultHost.empty()) << info.name;
    // The second member of the insert result is false when the name is already in the set, which
    // catches two keys sharing a name. The lookup below could only ever find one of them.
    EXPECT_TRUE(names.insert(info.name).second) << info.name;
    EXPECT_EQ(hostKeyByName(info.name), info.key);
  }
}

}  // namespace
}  // namespace zelvarin
