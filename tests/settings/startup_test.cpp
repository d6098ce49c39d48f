// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/startup.h"

#include <gtest/gtest.h>

#include "app/hosts.h"
#include "fakes/fakes.h"
#include "settings/settings.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

// One row: the settings text, or nullopt for no file, and the number of the download mode that
// must come out of it.
struct ModeCase {
  const char* name;
  std::optional<std::string> file;
  int mode;
};

class StartupModeTest : public ::testing::TestWithParam<ModeCase> {};

// The mode is compared as a number, so the rows also fix the numeric values of the enumeration
// that the settings file stores.
TEST_P(StartupModeTest, UnusableModesGiveOne) {
  testing::MemorySettingsStore store;
  store.text = GetParam().file;
  const SharedState s = loadStartupState(Settings(store), "/own").state;
  EXPECT_EQ(static_cast<int>(s.downloadMode), GetParam().mode);
}

// The rows accept 0 and 2 and turn 7, -1, a letter and "2x" into 1, so the whole value must be a
// mode and a good first digit is not enough. "mp3=" is a case of its own: readSetting gives "" and
// not its fallback there, so the 1 has to come from the check of the mode.
INSTANTIATE_TEST_SUITE_P(Cases, StartupModeTest,
                         ::testing::Values(ModeCase{"NoSettingsFile", std::nullopt, 1},
                                           ModeCase{"TwoAfterABlank", std::string("[ZELVARIN]\nmp3= 2\n"), 2},
                                           ModeCase{"Zero", std::string("[ZELVARIN]\nmp3= 0\n"), 0},
                                           ModeCase{"Seven", std::string("[ZELVARIN]\nmp3=7\n"), 1},
                                           ModeCase{"MinusOne", std::string("[ZELVARIN]\nmp3=-1\n"), 1},
                                           ModeCase{"Letter", std::string("[ZELVARIN]\nmp3=a\n"), 1},
                                           ModeCase{"Empty", std::string("[ZELVARIN]\nmp3=\n"), 1},
                                           ModeCase{"DigitThenLetter", std::string("[ZELVARIN]\nmp3=2x\n"), 1}),
                         testing::NamedCase());

// One row: the settings text and whether the real letters are on after start.
struct LettersCase {
  const char* name;
  std::optional<std::string> file;
  bool realLetters;
};

class StartupLettersTest : public ::testing::TestWithParam<LettersCase> {};

// The choice is off unless the value is exactly the one word, so a missing file, an empty value
// and an unknown word all end in false.
TEST_P(StartupLettersTest, OnlyUnikodoChoosesTheRealLetters) {
  testing::MemorySettingsStore store;
  store.text = GetParam().file;
  EXPECT_EQ(loadStartupState(Settings(store), "/own").state.realLetters, GetParam().realLetters);
}

// "literoj = unikodo " still counts, because the blanks on both sides of the key and value are
// trimmed before the comparison. The same line under [FEEDS] does not, since the key is looked up
// in its own section.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupLettersTest,
    ::testing::Values(LettersCase{"NoSettingsFile", std::nullopt, false},
                      LettersCase{"Unikodo", std::string("[ZELVARIN]\nliteroj=unikodo\n"), true},
                      LettersCase{"UnikodoInBlanks", std::string("[ZELVARIN]\nliteroj = unikodo \n"), true},
                      LettersCase{"X", std::string("[ZELVARIN]\nliteroj=x\n"), false},
                      LettersCase{"OtherValue", std::string("[ZELVARIN]\nliteroj=utf-8\n"), false},
                      LettersCase{"Empty", std::string("[ZELVARIN]\nliteroj=\n"), false},
                      LettersCase{"OtherSection", std::string("[FEEDS]\nliteroj=unikodo\n"), false}),
    testing::NamedCase());

// A value of nothing or of blanks reads as "", not as the fallback, so loadStartupState has to put
// the own folder in itself. Without that step the download folder would be an empty path.
TEST(StartupFolder, MissingOrBlankIsOwnFolderElseAsStored) {
  testing::MemorySettingsStore store;
  EXPECT_EQ(loadStartupState(Settings(store), "/home/u/Music/ZelVarin").state.downloadFolder, "/home/u/Music/ZelVarin");
  for (const char* blank : {"[ZELVARIN]\nhozon=\n", "[ZELVARIN]\nhozon=   \n"}) {
    store.text = blank;
    EXPECT_EQ(loadStartupState(Settings(store), "/own").state.downloadFolder, "/own") << blank;
  }
  // The closing slash stays as stored, so code that joins file names to this folder must cope with
  // one already being there.
  store.text = "[ZELVARIN]\nhozon=/media/usb/radio/\n";
  EXPECT_EQ(loadStartupState(Settings(store), "/own").state.downloadFolder, "/media/usb/radio/");
}

// pola-stie is an unknown key: it changes no host and is told as a problem. Hosts that the file
// does not name are compared with those of a fresh Hosts, so the test holds when a default
// changes.
TEST(StartupState, TakesTheHostsOfTheSettingsAndWhatWasWrongThere) {
  testing::MemorySettingsStore store;
  store.text = "[HOSTS]\npola-site=pola.test:8080\npola-stie=x.test\n";
  const StartupState startup = loadStartupState(Settings(store), "/own");
  EXPECT_EQ(startup.state.hosts.host(HostKey::PolaSite), "pola.test:8080");
  EXPECT_EQ(startup.state.hosts.host(HostKey::CriSite), Hosts().host(HostKey::CriSite));
  EXPECT_EQ(startup.settingsProblems, Settings(store).readHosts().problems);
  // Guards the comparison above, which two empty lists would also pass.
  EXPECT_EQ(startup.settingsProblems.size(), 1u);
}

// Station 1 gets an address, station 11 is switched off and station 2, which the file does not
// name, keeps its built-in feed. The odd entries are the key pola-stie, the key vejj and the
// section [FEED], which makes three problems.
TEST(StartupState, TakesTheFeedsOfTheSettingsAndTellsTheirProblemsAfterThoseOfTheHosts) {
  testing::MemorySettingsStore store;
  store.text = "[HOSTS]\npola-stie=x.test\n[FEEDS]\npola=https://pola.test/feed\nvej=off\nvejj=off\n[FEED]\n";
  const StartupState startup = loadStartupState(Settings(store), "/own");
  EXPECT_EQ(startup.state.feeds.of(1).kind, StationFeed::Kind::Feed);
  EXPECT_EQ(startup.state.feeds.of(1).address, "https://pola.test/feed");
  EXPECT_EQ(startup.state.feeds.of(11).kind, StationFeed::Kind::Off);
  EXPECT_EQ(startup.state.feeds.of(2).kind, StationFeed::Kind::BuiltIn);
  // Rebuilds the expected list from the two readers, hosts first. The vectors are compared element
  // by element, so the order counts as well as the texts.
  std::vector<std::string> told = Settings(store).readHosts().problems;
  for (const std::string& problem : Settings(store).readFeeds().problems) told.push_back(problem);
  EXPECT_EQ(startup.settingsProblems, told);
  EXPECT_EQ(startup.settingsProblems.size(), 3u);
}

// A NUL ends a value where the system takes it: a folder "/home/u/notes\0/dl"
// would be opened, written and removed as "/home/u/notes".
struct NulCase {
  const char* name;
  // A plain string and not an optional one: these rows always have a file, and it must carry NUL
  // bytes in the middle.
  std::string file;
  std::string folder;
  std::string polaHost;
  int mode;
  // The exact messages, in order; an empty list means that the value was taken without complaint.
  std::vector<std::string> problems;
};

class StartupNulTest : public ::testing::TestWithParam<NulCase> {};

// All four results are checked in each row, so a NUL in one setting is also shown to leave the
// other settings at their defaults.
TEST_P(StartupNulTest, ATrailingNulIsDroppedAndANulInsideIsMalformed) {
  const auto& c = GetParam();
  testing::MemorySettingsStore store;
  store.text = c.file;
  const StartupState startup = loadStartupState(Settings(store), "/own");
  EXPECT_EQ(startup.state.downloadFolder, c.folder);
  EXPECT_EQ(startup.state.hosts.host(HostKey::PolaSite), c.polaHost);
  EXPECT_EQ(static_cast<int>(startup.state.downloadMode), c.mode);
  EXPECT_EQ(startup.settingsProblems, c.problems);
}

using namespace std::string_literals;
// Taken from a fresh Hosts and not spelled out, so the rows that expect the default follow it when
// it changes.
const std::string kPola = Hosts().host(HostKey::PolaSite);

// The s suffix keeps the bytes after a NUL, where a conversion from a plain literal would stop.
// The text after \0 must not begin with an octal digit, or the digit would become part of the
// escape; ModeCutByNul has a blank there. A value with a NUL inside is dropped whole:
// pola.test\0.evil.test gives the default host, not pola.test. The message writes the NUL as a
// backslash and a zero, so it can be shown. Other control bytes stay in a folder name unchanged
// and raise no problem.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupNulTest,
    ::testing::Values(
        NulCase{"FolderWithTrailingNul", "[ZELVARIN]\nhozon=/home/u/dl\0\0\nmp3= 2\0\n"s, "/home/u/dl", kPola, 2, {}},
        NulCase{"FolderCutByNul",
                "[ZELVARIN]\nhozon=/home/u/notes\0/dl\n"s,
                "/own",
                kPola,
                1,
                {"ZELVARIN: hozon=/home/u/notes\\0/dl holds a NUL byte, ignored"}},
        NulCase{"OtherControlsStayInAFolder",
                "[ZELVARIN]\nhozon=/home/u/\x01\x7f\xc2\x85\xe2\x80\xae\n"s,
                "/home/u/\x01\x7f\xc2\x85\xe2\x80\xae",
                kPola,
                1,
                {}},
        NulCase{"ModeCutByNul",
                "[ZELVARIN]\nmp3=0\0 2\n"s,
                "/own",
                kPola,
                1,
                {"ZELVARIN: mp3=0\\0 2 holds a NUL byte, ignored"}},
        NulCase{"HostWithTrailingNul", "[HOSTS]\npola-site=pola.test:8080\0\n"s, "/own", "pola.test:8080", 1, {}},
        NulCase{"HostCutByNul",
                "[HOSTS]\npola-site=pola.test\0.evil.test\n"s,
                "/own",
                kPola,
                1,
                {"HOSTS: pola-site=pola.test\\0.evil.test holds a NUL byte, ignored"}}),
    testing::NamedCase());

// The listers and the main window's load routine read these tables, whenever
// they run: a fresh state already holds them.
TEST(StartupState, ConstantTablesAreFilledWhenTheStateIsMade) {
  // Made without loadStartupState, so the constructor alone must fill the tables. The days count
  // from 1, Sunday "Di", to 7, Saturday "Sa", while the prefixes count from station 0. Code that
  // mixes the two bases would be off by one.
  const SharedState s;
  EXPECT_EQ(s.dayAbbrev[1], "Di");
  EXPECT_EQ(s.dayAbbrev[7], "Sa");
  EXPECT_EQ(s.stationPrefix[0], "cxri-");
  EXPECT_EQ(s.stationPrefix[1], "pola-");
  EXPECT_EQ(s.stationPrefix[12], "cxerizo-");
}

}  // namespace
}  // namespace zelvarin
