// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloads/choose_broadcast.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/had_items.h"
#include "downloads/download_fixture.h"
#include "listing/lister.h"
#include "stations/listers.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using testing::DownloadFixture;

// Drives chooseBroadcast, which decides what happens when an entry of a station's list is chosen:
// open its address, open a file, download it first, or refuse with a message. Each test puts
// entries into a fresh DownloadFixture, makes the choice and reads the outcome from the fakes:
// what the desktop opened, the messages shown, the transfers made and the files left in the
// folder. Served addresses, the mode and the download state must be set before the choice, and the
// results are checked as soon as it returns.
const std::string kBusy = "\xE3\x83\x80\xE3\x82\xA6\xE3\x83\xB3\xE3\x83\xAD\xE3\x83\xBC\xE3\x83\x89\xE4\xB8\xAD";
const std::string kBroadcast(60'000, 'm');

// The table is built before the test's temporary folder exists, so its rows write {dir} and the
// test fills in the real path. Each round searches from the start again, 5 being the length of
// "{dir}"; dir itself must therefore not contain {dir}, or the loop would not end.
std::string replaceDir(std::string text, const std::string& dir) {
  for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) text.replace(at, 5, dir);
  return text;
}

// One choice: the entry, the mode, whether a download runs, and what follows.
struct Choice {
  const char* name;
  StationIndex k;
  // The last character can be a mark that steers the choice: * for a saved entry, @ for one being
  // downloaded, # for a queued one. Without a mark, the mode decides.
  std::string text;
  DownloadMode mode;
  // Stands for a download of some other entry as well: the rows with an unmarked entry and busy
  // set show that one running download is enough to change the outcome.
  bool busy;
  std::vector<std::string> opened;  // what the desktop was asked to open ({dir}: the folder)
  std::vector<std::string> messages;
  // Also sets how many transfers are expected: none when empty, otherwise one. A row can open a
  // file and still leave this empty, because a saved entry is opened without a transfer.
  std::string savedAs;  // the file that the download left, empty for none
  // A download under the save name ends with the mark *, whether the entry was queued or unmarked
  // before. A download to temp.mp3 and a refusal leave the text as it was.
  std::string entryAfter;
};

class ChooseBroadcastTest : public ::testing::TestWithParam<Choice> {};

TEST_P(ChooseBroadcastTest, DecidesByStationMarkModeAndRunningDownload) {
  const Choice& c = GetParam();
  DownloadFixture f;
  const std::string url = "http://radio.test/" + std::to_string(c.k) + ".mp3";
  const int n = f.addEntry(c.k, c.text, url);
  // Served in every row, even where no transfer is expected, so that a wrong decision to download
  // shows in the count of calls below.
  f.fakeTransfer.serve(url, kBroadcast);
  f.state.downloadMode = c.mode;
  // Set by hand with no transfer behind it, so the choice meets a running download that does not
  // end during the test.
  if (c.busy) f.state.downloadState = DownloadState::Transferring;

  chooseBroadcast(f.app, f.view, c.k, n);

  std::vector<std::string> opened;
  for (const auto& o : c.opened) opened.push_back(replaceDir(o, f.folder.str()));
  EXPECT_EQ(f.desktop.opened, opened);
  EXPECT_EQ(f.prompter.messages, c.messages);
  // The mark is part of the text compared, so this also catches a mark that was left behind or set
  // too early.
  EXPECT_EQ(f.entry(c.k, n), c.entryAfter);
  EXPECT_EQ(f.fakeTransfer.calls.size(), c.savedAs.empty() ? 0u : 1u);
  std::vector<std::string> files;
  if (!c.savedAs.empty()) files.push_back(c.savedAs);
  // Compares the whole folder and not just the expected file, so a leftover temporary or partial
  // file fails the row too.
  EXPECT_EQ(f.files(), files);
  // A download made by the choice must be over and back at Idle when the call returns, while one
  // that was already running must not be reset by it.
  EXPECT_EQ(f.state.downloadState, c.busy ? DownloadState::Transferring : DownloadState::Idle);
}

// The rows show what takes precedence. Station 0 opens its address whatever the mark, the mode or
// a running download. For the others the mark comes before the mode: with OpenRemotely, a * entry
// still opens its file and a # entry is still downloaded. Unmarked entries go by mode, and during
// a download mode 1 opens the save path where mode 2 refuses. The save name drops weekday and
// mark, so "2008-02-26(Ma)#" becomes pola-2008-02-26.mp3, while "Programo 12#" keeps its whole
// text as boanova-Programo 12.mp3.
INSTANTIATE_TEST_SUITE_P(DecisionTable, ChooseBroadcastTest,
                         ::testing::Values(Choice{"Station0OpensRemotelyWhateverTheMark",
                                                  0,
                                                  "2013-03-01*",
                                                  DownloadMode::SavePath,
                                                  false,
                                                  {"url:http://radio.test/0.mp3"},
                                                  {},
                                                  "",
                                                  "2013-03-01*"},
                                           Choice{"Station0OpensRemotelyDuringADownload",
                                                  0,
                                                  "2013-03-01@",
                                                  DownloadMode::TempFile,
                                                  true,
                                                  {"url:http://radio.test/0.mp3"},
                                                  {},
                                                  "",
                                                  "2013-03-01@"},
                                           Choice{"SavedEntryOpensTheFileEvenInMode0",
                                                  1,
                                                  "2008-02-26(Ma)*",
                                                  DownloadMode::OpenRemotely,
                                                  false,
                                                  {"file:{dir}/pola-2008-02-26.mp3"},
                                                  {},
                                                  "",
                                                  "2008-02-26(Ma)*"},
                                           Choice{"EntryBeingDownloadedIsRefused",
                                                  1,
                                                  "2008-02-26(Ma)@",
                                                  DownloadMode::SavePath,
                                                  false,
                                                  {},
                                                  {kBusy},
                                                  "",
                                                  "2008-02-26(Ma)@"},
                                           Choice{"QueuedEntryIsSavedNotOpened",
                                                  1,
                                                  "2008-02-26(Ma)#",
                                                  DownloadMode::OpenRemotely,
                                                  false,
                                                  {},
                                                  {},
                                                  "pola-2008-02-26.mp3",
                                                  "2008-02-26(Ma)*"},
                                           Choice{"QueuedEntryDuringADownloadIsRefused",
                                                  1,
                                                  "2008-02-26(Ma)#",
                                                  DownloadMode::SavePath,
                                                  true,
                                                  {},
                                                  {kBusy},
                                                  "",
                                                  "2008-02-26(Ma)#"},
                                           Choice{"Mode0OpensTheAddress",
                                                  1,
                                                  "2008-02-26(Ma)",
                                                  DownloadMode::OpenRemotely,
                                                  false,
                                                  {"url:http://radio.test/1.mp3"},
                                                  {},
                                                  "",
                                                  "2008-02-26(Ma)"},
                                           Choice{"Mode1DownloadsToTempAndLeavesNoMark",
                                                  1,
                                                  "2008-02-26(Ma)",
                                                  DownloadMode::TempFile,
                                                  false,
                                                  {"file:{dir}/temp.mp3"},
                                                  {},
                                                  "temp.mp3",
                                                  "2008-02-26(Ma)"},
                                           Choice{"Mode1DuringADownloadOpensTheSavePath",
                                                  1,
                                                  "2008-02-26(Ma)",
                                                  DownloadMode::TempFile,
                                                  true,
                                                  {"file:{dir}/pola-2008-02-26.mp3"},
                                                  {},
                                                  "",
                                                  "2008-02-26(Ma)"},
                                           Choice{"Mode2DownloadsUnderTheSaveNameAndOpens",
                                                  1,
                                                  "2008-02-26(Ma)",
                                                  DownloadMode::SavePath,
                                                  false,
                                                  {"file:{dir}/pola-2008-02-26.mp3"},
                                                  {},
                                                  "pola-2008-02-26.mp3",
                                                  "2008-02-26(Ma)*"},
                                           Choice{"Mode2DuringADownloadIsRefused",
                                                  1,
                                                  "2008-02-26(Ma)",
                                                  DownloadMode::SavePath,
                                                  true,
                                                  {},
                                                  {kBusy},
                                                  "",
                                                  "2008-02-26(Ma)"},
                                           Choice{"WholeTextNamesABoaNovaBroadcast",
                                                  3,
                                                  "Programo 12#",
                                                  DownloadMode::SavePath,
                                                  false,
                                                  {},
                                                  {},
                                                  "boanova-Programo 12.mp3",
                                                  "Programo 12*"}),
                         testing::NamedCase());

// Radio Habana Cuba's lister takes twelve characters after its folder, so a
// name one character short leaves the blank after it in the address.
TEST(ChooseBroadcast, RadioHabanaCubaDownloadsItsAddressWithoutTheBlankAtItsEnd) {
  DownloadFixture f;
  f.state.hosts.set(HostKey::KuboSite, "kubo.test");
  const std::string address = "http://kubo.test/eo/audio/mp3/Esperanto-1-03-13.mp3";
  const std::vector<std::string> pages = havanoKuboPages(f.state.hosts);
  // The blank before "(12 MB)" is the one that the lister takes into the address.
  f.pages.page(pages.at(0), "<p>" + address + " (12 MB)</p>");
  ListerContext lister(f.state, f.pages, f.prompter, f.disk, 5, pages);
  // Fills the station with the real lister instead of addEntry, so that the address has the form
  // it gets from a page.
  listHavanoKubo(lister);
  // Makes sure that the stored address does end in a blank; without it the checks below would pass
  // with nothing to trim.
  ASSERT_EQ(f.state.station(5).url(0), address + " ");
  // Served without the blank, under the address that the transfer is expected to ask for.
  f.fakeTransfer.serve(address, kBroadcast);

  chooseBroadcast(f.app, f.view, 5, 0);

  ASSERT_EQ(f.fakeTransfer.calls.size(), 1u);
  EXPECT_EQ(f.fakeTransfer.calls[0].url, address);
  EXPECT_EQ(f.prompter.messages, std::vector<std::string>{});
  EXPECT_EQ(f.desktop.opened.size(), 1u);
}

// In TempFile mode the broadcasts share one file name, so a later download has to replace the
// earlier one completely and leave no second file.
TEST(ChooseBroadcast, SecondMode1DownloadOverwritesTemp) {
  DownloadFixture f;
  const int a = f.addEntry(1, "2008-02-26(Ma)", "http://radio.test/a.mp3");
  const int b = f.addEntry(1, "2008-02-27(Me)", "http://radio.test/b.mp3");
  f.fakeTransfer.serve("http://radio.test/a.mp3", std::string(60'000, 'a'));
  // The two sizes differ so that the size of temp.mp3 tells which broadcast it holds at the end.
  f.fakeTransfer.serve("http://radio.test/b.mp3", std::string(70'000, 'b'));
  f.state.downloadMode = DownloadMode::TempFile;
  chooseBroadcast(f.app, f.view, 1, a);
  // The same entry again: nothing marks it as saved after the first time, so temp.mp3 is not
  // reused and this is a second transfer.
  chooseBroadcast(f.app, f.view, 1, a);
  chooseBroadcast(f.app, f.view, 1, b);
  EXPECT_EQ(f.fakeTransfer.calls.size(), 3u);  // an unmarked temp.mp3 entry is downloaded again
  // 70,000 bytes are those of entry b, the last one chosen; 60,000 would mean that a's file was
  // kept, and 130,000 that b was appended to it.
  EXPECT_EQ(std::filesystem::file_size(f.inFolder("temp.mp3")), 70'000u);
  EXPECT_EQ(f.files(), std::vector<std::string>{"temp.mp3"});
}

// What the window records as had, by station.
struct RecordedHad : HadItems {
  std::vector<std::pair<int, std::string>> lines;
  // Flattens each call into one pair per id, so a test sees station and id together and an item
  // recorded twice shows as two lines. It reports success each time, so a message in the test
  // cannot come from here.
  Result<> recordHad(StationIndex k, const std::vector<std::string>& ids) override {
    for (const std::string& id : ids) lines.emplace_back(k, id);
    return Result<>::success();
  }
};

struct HeardCase {
  const char* name;
  DownloadMode mode;
  // Decides whether the entry gets feed details. Without them there is no id to record, and the
  // choice must leave the record empty.
  bool fromFeed;
  std::vector<std::pair<int, std::string>> recorded;
};

// Lets GoogleTest print a failing row by its name instead of as raw bytes.
void PrintTo(const HeardCase& c, std::ostream* os) { *os << c.name; }

class ChooseHeardTest : public ::testing::TestWithParam<HeardCase> {};

// A feed's item opened from its address, or played from temp.mp3, is had as
// a saved one is: no sync fetches it again.
TEST_P(ChooseHeardTest, RecordsAFeedsItemHeardOrSaved) {
  const HeardCase& c = GetParam();
  DownloadFixture f;
  RecordedHad had;
  // The app holds a bare pointer to this local object, which has to be in place before the choice
  // and live through it.
  f.app.had = &had;
  const int n = f.addEntry(9, "kanto", "http://radio.test/kanto.mp3");
  if (c.fromFeed) {
    // addEntry takes no feed details, so the entry is copied, given them and put back at the same
    // index. Its text and address stay as they were, and the feed is all that sets these rows
    // apart from notFromAFeed.
    Entry entry = f.state.station(9).entry(n);
    entry.feed = FeedDetails{"urn:kanto", "Kanto", "", "", std::nullopt};
    f.state.station(9).replace(n, entry);
  }
  f.fakeTransfer.serve("http://radio.test/kanto.mp3", kBroadcast);
  f.state.downloadMode = c.mode;
  chooseBroadcast(f.app, f.view, 9, n);
  EXPECT_EQ(had.lines, c.recorded);
  // The kept record must not show to the user: neither recording nor skipping it may bring up a
  // message.
  EXPECT_EQ(f.prompter.messages, std::vector<std::string>{});
}

// The same item is recorded once under station 9 in all three modes, by the id urn:kanto and not
// by its title or address. The last row opens its address just as the first does and records
// nothing, so it is the feed and not the opening that counts.
INSTANTIATE_TEST_SUITE_P(
    Modes, ChooseHeardTest,
    ::testing::Values(HeardCase{"openedRemotely", DownloadMode::OpenRemotely, true, {{9, "urn:kanto"}}},
                      HeardCase{"playedFromTemp", DownloadMode::TempFile, true, {{9, "urn:kanto"}}},
                      HeardCase{"savedUnderItsName", DownloadMode::SavePath, true, {{9, "urn:kanto"}}},
                      HeardCase{"notFromAFeed", DownloadMode::OpenRemotely, false, {}}),
    testing::NamedCase());

struct Refused {
  const char* name;
  std::string address;
  // Tells whether the address must reach the desktop; in spite of the type's name, half of the
  // rows are addresses that are let through.
  bool opened;
};

class OpenAddressTest : public ::testing::TestWithParam<Refused> {};

// An address from a page reaches the desktop only in a broadcast's form.
TEST_P(OpenAddressTest, HandsOnlyBroadcastSchemesToTheDesktop) {
  DownloadFixture f;
  // Station 0 is used because its entries are opened remotely whatever the mode, so the address
  // goes straight to the check of its scheme.
  const int n = f.addEntry(0, "2013-03-01", GetParam().address);
  chooseBroadcast(f.app, f.view, 0, n);
  // The view shows the address in both cases, so the user can read it even when it is refused.
  EXPECT_EQ(f.view.urlText, GetParam().address);
  if (GetParam().opened) {
    EXPECT_EQ(f.desktop.opened, std::vector<std::string>{"url:" + GetParam().address});
    EXPECT_TRUE(f.prompter.messages.empty());
  } else {
    EXPECT_TRUE(f.desktop.opened.empty());
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    // The message has to contain the refused address, so that the user learns what was not opened.
    EXPECT_NE(f.prompter.messages[0].find(GetParam().address), std::string::npos) << f.prompter.messages[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, OpenAddressTest,
                         ::testing::Values(Refused{"Http", "http://radio.test/a.mp3", true},
                                           Refused{"Https", "https://radio.test/a.mp3", true},
                                           Refused{"MmsUpperCase", "MMS://radio.test/live", true},
                                           Refused{"Mmsh", "mmsh://radio.test/live", true},
                                           Refused{"Rtsp", "rtsp://radio.test:554/a.rm", true},
                                           Refused{"LocalFile", "file:///etc/passwd", false},
                                           Refused{"RelativePath", "../../bin/sh", false},
                                           Refused{"DesktopLauncher", "/usr/share/applications/xterm.desktop", false},
                                           Refused{"SchemeWithoutSlashes", "http:a.mp3", false},
                                           Refused{"Empty", "", false}),
                         testing::NamedCase());

// Downloading allows fewer schemes than opening: an rtsp address, which station 0 may hand to the
// desktop, is refused here before any transfer starts.
TEST(ChooseBroadcast, RefusesToDownloadOtherThanHttp) {
  DownloadFixture f;
  const int n = f.addEntry(1, "2008-02-26(Ma)", "rtsp://radio.test/a.rm");
  chooseBroadcast(f.app, f.view, 1, n);
  EXPECT_TRUE(f.fakeTransfer.calls.empty());
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_NE(f.prompter.messages[0].find("rtsp://radio.test/a.rm"), std::string::npos);
  // The refusal leaves no trace: the entry has no @ or # mark and the state is Idle, so the next
  // choice is not taken for one made during a download.
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)");
  EXPECT_EQ(f.state.downloadState, DownloadState::Idle);
}

}  // namespace
}  // namespace zelvarin
