// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloads/download.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "downloads/choose_broadcast.h"
#include "downloads/download_fixture.h"
#include "downloads/partial_file.h"
#include "downloads/partial_paths.h"
#include "downloads/stale_partials.h"
#include "file_manager/download_folder_change.h"
#include "support/case_names.h"
#include "support/entries.h"

namespace zelvarin {
namespace {

using testing::DownloadFixture;

// Runs single downloads against a fake transfer and compares what they leave: the files in the
// folder, the entry's text with its mark, and what the window and the user are told. A test
// scripts the transfer's answer, and hooks on the transfer or the view let it look or interfere in
// the middle of a run. Bytes collect in a partial file beside the target and take the target's
// name at the end, which is why failures must leave an earlier saved file alone. The last tests
// cover the names of partial files and resume records, and the clean-up that removes old ones.
const std::string kUrl = "http://radio.test/pola.mp3";
// The status shown between the end of the transfer and the clearing of the label. It is compared
// byte for byte, so the leading blank counts.
const std::string kWriting = " konservanta\xEF\xBC\x8E\xEF\xBC\x8E\xEF\xBC\x8E";

// A file that cannot be opened reads as an empty string, so comparing with "" would not prove that
// the file exists.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DownloadAndOpenTest : public ::testing::Test {
 protected:
  // Blanks before the entry and a queue mark after it, both of which the
  // download takes off; saved as its lister names it.
  DownloadAndOpenTest() {
    // The shown text and the name part differ on purpose: "(Ma)" stays in the list, while the file
    // is named from "2008-02-26" alone and becomes pola-2008-02-26.mp3. The entry is the first of
    // list 1, hence n = 0.
    Entry entry = testing::entryShown(1, " 2008-02-26(Ma)#");
    entry.namePart = "2008-02-26";
    f.state.station(1).addEpisode(std::move(entry), kUrl);
  }
  // Each call makes a new Download from the entry as it stands then, so a test may call it twice
  // and the second run sees the mark the first one left.
  DownloadResult download() { return downloadAndOpen(f.app, f.view, Download::toSaveName(f.state, 1, n)); }
  DownloadResult downloadToTemp() { return downloadAndOpen(f.app, f.view, Download::toTempFile(f.state, 1, n)); }

  DownloadFixture f;
  int n = 0;
  // Built from f, so it has to be declared after it: members are initialised in the order of
  // declaration.
  const std::string target = f.inFolder("pola-2008-02-26.mp3");
};

TEST_F(DownloadAndOpenTest, MarksTheEntryWhileTransferringThenSavesAndOpens) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  std::vector<std::string> seen;
  // Takes its snapshot inside the transfer, since the '@' mark, the busy state and the progress
  // bar are gone again once download() returns. The bytes must be going to the partial file at
  // this point, with nothing yet under the final name.
  f.fakeTransfer.during = [&] {
    seen = {f.entry(1, n), std::to_string(static_cast<int>(f.state.downloadState)), f.view.statusText, f.view.urlText,
            f.view.progressVisible ? "bar" : "no bar"};
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(std::filesystem::exists(partialPathFor(target)));
  };
  EXPECT_EQ(download(), DownloadResult::Saved);

  // The blank in front and the '#' behind are already off, and '@' stands in the mark's place
  // until the '*' of a saved entry replaces it.
  EXPECT_EQ(seen, (std::vector<std::string>{"2008-02-26(Ma)@", "2", "elsxutanta...", kUrl, "bar"}));
  EXPECT_EQ(f.fakeTransfer.calls.at(0).idleTimeoutSeconds, 600);
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)*");
  EXPECT_EQ(f.state.downloadState, DownloadState::Idle);
  EXPECT_EQ(f.view.statusText, "");
  EXPECT_FALSE(f.view.progressVisible);
  EXPECT_EQ(f.view.urlText, target);
  EXPECT_EQ(f.view.freeSpaceShown, 1);
  EXPECT_EQ(f.desktop.opened, std::vector<std::string>{"file:" + target});
  EXPECT_EQ(contents(target), std::string(60'000, 'm'));
  EXPECT_EQ(f.files(), std::vector<std::string>{"pola-2008-02-26.mp3"});
  // The label said what happened, in order.
  std::vector<std::string> statuses;
  // The log mixes several kinds of line; "status:" is seven characters long, so substr(7) leaves
  // just the label's text.
  for (const auto& line : f.view.log)
    if (line.rfind("status:", 0) == 0) statuses.push_back(line.substr(7));
  EXPECT_EQ(statuses, (std::vector<std::string>{"elsxutanta...", kWriting, ""}));
}

TEST_F(DownloadAndOpenTest, QueuedTargetIsSavedButNotOpened) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  // Calling run() directly, as opposed to downloadAndOpen(), saves and marks but does not open the
  // file, and the URL field keeps the broadcast's address instead of changing to the saved path.
  EXPECT_EQ(Download::toSaveName(f.state, 1, n).run(f.app, f.view), DownloadResult::Saved);
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)*");
  EXPECT_TRUE(f.desktop.opened.empty());
  EXPECT_EQ(f.view.urlText, kUrl);
  EXPECT_TRUE(std::filesystem::exists(target));
}

// The download keeps the transfer's last figures: the whole length once
// saved, the bytes before a break.
TEST_F(DownloadAndOpenTest, HoldsTheProgressOfItsTransfer) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  Download saved = Download::toSaveName(f.state, 1, n);
  std::vector<std::int64_t> during;
  // Reads the figures through a reference to the running object. The hook comes after the length
  // is announced and before the body, hence 0 of 60,000.
  f.fakeTransfer.during = [&] { during = {saved.progress().received, saved.progress().total}; };
  EXPECT_EQ(saved.run(f.app, f.view), DownloadResult::Saved);
  EXPECT_EQ(during, (std::vector<std::int64_t>{0, 60'000}));
  EXPECT_EQ(saved.progress().received, 60'000);
  EXPECT_EQ(saved.progress().total, 60'000);

  f.fakeTransfer.fail(kUrl, "HTTP 404 Not Found");
  Download failed = Download::toSaveName(f.state, 1, n);
  EXPECT_EQ(failed.run(f.app, f.view), DownloadResult::Failed);
  EXPECT_EQ(failed.progress().received, 0);
  // -1 stands for a length that was never announced, which keeps it apart from an announced length
  // of 0.
  EXPECT_EQ(failed.progress().total, -1);
}

// A second program (zelvarin-cli sync) saved the broadcast after this one
// was made: a download that keeps saved files neither fetches nor writes it
// again, and counts it as saved.
TEST_F(DownloadAndOpenTest, AFileSavedMeanwhileIsKeptWhereAskedFor) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  Download keeping = Download::toSaveName(f.state, 1, n);
  // Asked for before the file is written, so the run itself has to look at the folder; a check
  // made when the Download was built would have found nothing.
  keeping.keepSavedFile();
  f.folder.write("pola-2008-02-26.mp3", "saved by the other one");
  EXPECT_EQ(keeping.run(f.app, f.view), DownloadResult::Saved);
  EXPECT_TRUE(keeping.foundSaved());
  EXPECT_TRUE(f.fakeTransfer.calls.empty());
  EXPECT_EQ(contents(target), "saved by the other one");
  EXPECT_EQ(f.files(), std::vector<std::string>{"pola-2008-02-26.mp3"});
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)*");
  EXPECT_TRUE(f.prompter.messages.empty());

  // Elsewhere a download replaces the file: a saved broadcast queued again.
  EXPECT_EQ(download(), DownloadResult::Saved);
  EXPECT_EQ(contents(target), std::string(60'000, 'm'));
}

// A folder where the resume record goes is not the program's to remove
// either: told as one at the partial's name is, while the download goes on.
TEST_F(DownloadAndOpenTest, AFolderAtTheRecordsNameIsToldAndTheDownloadGoesOn) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  const std::string record = resumeRecordPathFor(target);
  std::filesystem::create_directory(record);
  // With a file inside, the folder cannot go in a plain remove, which succeeds on an empty one.
  // Its bytes are compared at the end to show that it was not emptied either.
  f.folder.write(std::filesystem::path(record).filename().string() + "/inside", "kept");
  EXPECT_EQ(download(), DownloadResult::Saved);
  EXPECT_EQ(f.prompter.messages, std::vector<std::string>{"Ne povas skribi " + record + ": Is a directory"});
  EXPECT_EQ(contents(target), std::string(60'000, 'm'));
  EXPECT_EQ(contents(record + "/inside"), "kept");
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)*");
}

// Another process holds the target's partial file: the download fetches
// and tells nothing itself; the window's choice says it in its own words.
TEST_F(DownloadAndOpenTest, ATargetHeldByAnotherProcessIsLeftToItAndWordedByTheWindow) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  // The test itself plays the other process: it takes hold of the partial file first, and the
  // download's own attempt then finds it held. The pointer has to live through both attempts
  // below, as it is what keeps the hold.
  auto opened = PartialFile::open(target, kUrl);
  const std::unique_ptr<PartialFile> held = std::move(opened.file);
  ASSERT_TRUE(held) << opened.error;

  chooseBroadcast(f.app, f.view, 1, n);
  EXPECT_EQ(f.prompter.messages, std::vector<std::string>{"La elsendo jam elsxutigxas: " + target});
  EXPECT_EQ(f.state.downloadState, DownloadState::Idle);

  EXPECT_EQ(Download::toSaveName(f.state, 1, n).run(f.app, f.view), DownloadResult::HeldElsewhere);
  EXPECT_EQ(f.prompter.messages.size(), 1u) << "the download itself words nothing";
  EXPECT_TRUE(f.fakeTransfer.calls.empty());
  EXPECT_FALSE(std::filesystem::exists(target));
  // Nothing was fetched, yet the queue mark is off: the text has neither the '#' it began with nor
  // a '*'.
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)");
}

TEST_F(DownloadAndOpenTest, TempFileLeavesTheEntryUnmarked) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  EXPECT_EQ(downloadToTemp(), DownloadResult::Saved);
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)");
  EXPECT_EQ(f.view.urlText, "temp.mp3");
  // The field shows the bare relative name, while the desktop is given the full path. The two meet
  // in one place because the fixture makes the download folder the working folder.
  EXPECT_EQ(f.desktop.opened, std::vector<std::string>{"file:" + f.inFolder("temp.mp3")});
}

struct Size {
  std::size_t bytes;
  bool saved;
};

class MinimumSizeTest : public DownloadAndOpenTest, public ::testing::WithParamInterface<Size> {};

// 50 KB counted rounded up: 50,176 bytes are 49 KB, 50,177 are 50.
TEST_P(MinimumSizeTest, RejectsAnythingBelow50Kilobytes) {
  // The limit is judged on the finished transfer: a short body arrives without any transfer error,
  // is then refused with "eraro ", and its partial file is removed, so the folder ends up empty.
  f.fakeTransfer.serve(kUrl, std::string(GetParam().bytes, 'm'));
  EXPECT_EQ(download(), GetParam().saved ? DownloadResult::Saved : DownloadResult::Failed);
  EXPECT_EQ(std::filesystem::exists(target), GetParam().saved);
  EXPECT_EQ(f.entry(1, n), GetParam().saved ? "2008-02-26(Ma)*" : "2008-02-26(Ma)");
  EXPECT_EQ(f.prompter.messages, GetParam().saved ? std::vector<std::string>{} : std::vector<std::string>{"eraro "});
  EXPECT_EQ(f.desktop.opened.size(), GetParam().saved ? 1u : 0u);
  EXPECT_EQ(f.state.downloadState, DownloadState::Idle);
  EXPECT_EQ(f.view.statusText, "");
  EXPECT_EQ(f.files().size(), GetParam().saved ? 1u : 0u);
}

// The two sizes on either side of the limit differ by one byte: 50,176 is exactly 49 * 1024, and
// one more byte starts the fiftieth kilobyte. The names end up as "50176Bytes" and so on, since a
// test name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boundary, MinimumSizeTest,
                         ::testing::Values(Size{0, false}, Size{50'176, false}, Size{50'177, true}),
                         [](const auto& info) { return std::to_string(info.param.bytes) + "Bytes"; });

// Every failure: what the user is told, and the state it leaves.
struct Failure {
  const char* name;
  // Called after the earlier saved file is written and before the download starts. Hooks it
  // installs run later, when it has already returned, so they may refer to the fixture but not to
  // its own locals.
  std::function<void(DownloadFixture&)> arrange;
  std::vector<std::string> messages;  // "" stands for "some message"
  DownloadResult result;
};

class DownloadFailureTest : public DownloadAndOpenTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(DownloadFailureTest, LeavesTheSavedFileEntryAndStateAsTheyWere) {
  // An earlier copy lies at the target, so every case also shows that a failing download does not
  // touch the saved file before the new one is complete.
  f.folder.write("pola-2008-02-26.mp3", "the broadcast saved before");
  GetParam().arrange(f);
  EXPECT_EQ(download(), GetParam().result);
  // Has to stop the test on a mismatch, because the loop below indexes the messages told by the
  // number expected.
  ASSERT_EQ(f.prompter.messages.size(), GetParam().messages.size());
  for (std::size_t i = 0; i < GetParam().messages.size(); ++i) {
    if (!GetParam().messages[i].empty()) {
      EXPECT_EQ(f.prompter.messages[i], GetParam().messages[i]);
    }
  }
  EXPECT_EQ(contents(target), "the broadcast saved before");
  // files() skips a folder whose name ends like a partial file, so the case that plants one passes
  // with that folder still standing. A partial file left behind would be listed and fail here.
  EXPECT_EQ(f.files(), std::vector<std::string>{"pola-2008-02-26.mp3"});
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)");
  EXPECT_EQ(f.state.downloadState, DownloadState::Idle);
  EXPECT_EQ(f.view.statusText, "");
  EXPECT_FALSE(f.view.progressVisible);
  EXPECT_FALSE(f.view.busy);
  EXPECT_TRUE(f.desktop.opened.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DownloadFailureTest,
    ::testing::Values(Failure{"TransferError",
                              [](DownloadFixture& f) { f.fakeTransfer.fail(kUrl, "HTTP 404 Not Found"); },
                              {"HTTP 404 Not Found"},
                              DownloadResult::Failed},
                      Failure{"ErrorPage",
                              [](DownloadFixture& f) { f.fakeTransfer.serve(kUrl, "<html>gone</html>"); },
                              {"eraro "},
                              DownloadResult::Failed},
                      Failure{"Cancelled",
                              [](DownloadFixture& f) { f.fakeTransfer.cancelAfter(kUrl, std::string(60'000, 'm')); },
                              {},
                              DownloadResult::Cancelled},
                      Failure{"NoRoomForTheAnnouncedLength",
                              [](DownloadFixture& f) {
                                f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
                                // One byte short of the announced 60,000, so the refusal comes
                                // from comparing the two figures and not from a disk that is
                                // plainly full.
                                f.disk.freeSpace = VolumeSpace{59'999, 4096};
                              },
                              {""},
                              DownloadResult::Failed},
                      // A folder where the partial file goes is not the program's to remove.
                      Failure{"FolderAtThePartialName",
                              [](DownloadFixture& f) {
                                f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
                                std::filesystem::create_directory(partialPathFor(f.inFolder("pola-2008-02-26.mp3")));
                              },
                              {""},
                              DownloadResult::Failed},
                      // The transfer is done, but the file is gone before its size is read.
                      Failure{"SizeCannotBeRead",
                              [](DownloadFixture& f) {
                                f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
                                // Removes the partial file at the last progress report, between
                                // the arrival of the bytes and the check of their number. Asking
                                // for total > 0 keeps a report of 0 of 0 from setting it off
                                // early.
                                f.view.onProgress = [&f](std::int64_t received, std::int64_t total) {
                                  if (total > 0 && received == total)
                                    std::filesystem::remove(partialPathFor(f.inFolder("pola-2008-02-26.mp3")));
                                };
                              },
                              {""},
                              DownloadResult::Failed}),
    testing::NamedCase());

// A folder standing at the target path makes the final rename fail, even
// for root: the broadcast is not saved, and the user is told where.
TEST_F(DownloadAndOpenTest, FinalRenameFailingSaysItCannotSave) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  std::filesystem::create_directory(target);
  f.folder.write("pola-2008-02-26.mp3/inside", "keeps the folder from being replaced");
  EXPECT_EQ(download(), DownloadResult::Failed);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  const std::string start = "Ne povas konservi " + target + ": ";
  // rfind with position 0 tests for a prefix. What follows is the system's own reason, which is
  // asked to be present but not pinned to one wording.
  EXPECT_EQ(f.prompter.messages[0].rfind(start, 0), 0u) << f.prompter.messages[0];
  EXPECT_GT(f.prompter.messages[0].size(), start.size()) << "the message says why";
  EXPECT_TRUE(std::filesystem::is_directory(target));
  // The one name left is the planted folder, which files() lists because it does not end like a
  // partial file. The fetched bytes are therefore gone, although they were complete.
  EXPECT_EQ(f.files(), std::vector<std::string>{"pola-2008-02-26.mp3"});
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)");
  EXPECT_EQ(f.state.downloadState, DownloadState::Idle);
  EXPECT_EQ(f.view.statusText, "");
  EXPECT_FALSE(f.view.busy);
  EXPECT_TRUE(f.desktop.opened.empty());
}

// The download folder removed while the body arrives: the system's reason
// is told, not the too-small-file text.
TEST_F(DownloadAndOpenTest, AFolderRemovedMidDownloadIsToldByTheSystemsReason) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  // Waits for the last byte, so that the transfer itself succeeds and the failure falls in the
  // steps after it. Since the partial file is gone too, a size taken as 0 would give "eraro "
  // instead of the reason expected below.
  f.view.onProgress = [this](std::int64_t received, std::int64_t total) {
    if (total > 0 && received == total) std::filesystem::remove_all(f.folder.path());
  };
  EXPECT_EQ(download(), DownloadResult::Failed);
  EXPECT_EQ(f.prompter.messages,
            std::vector<std::string>{"Ne povas konservi " + target + ": No such file or directory"});
  EXPECT_EQ(f.entry(1, n), "2008-02-26(Ma)");
  EXPECT_EQ(f.state.downloadState, DownloadState::Idle);
}

TEST_F(DownloadAndOpenTest, NoRoomMessageNamesTheFolderAndTheSizes) {
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  f.disk.freeSpace = VolumeSpace{59'999, 4096};
  download();
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  const std::string& m = f.prompter.messages[0];
  EXPECT_NE(m.find(f.folder.str()), std::string::npos) << m;
  EXPECT_NE(m.find("60000"), std::string::npos) << m;
  EXPECT_NE(m.find("59999"), std::string::npos) << m;
  // Room for exactly the announced length is enough: 60,000 free for 60,000 bytes passes where
  // 59,999 did not. The refused attempt also leaves nothing that hinders the second.
  f.disk.freeSpace = VolumeSpace{60'000, 4096};
  EXPECT_EQ(download(), DownloadResult::Saved);
}

// The file manager makes another folder the download folder while a
// download runs. The download still saves into the folder it started in;
// its entry is marked saved only when the download folder it ends in holds
// its file.
struct FolderChange {
  const char* name;
  std::string entry;
  bool newFolderHoldsIt;
  std::string entryAfter;
};

class FolderChangeDuringDownloadTest : public ::testing::TestWithParam<FolderChange> {};

TEST_P(FolderChangeDuringDownloadTest, MarksSavedByTheFolderOfTheEnd) {
  const FolderChange& c = GetParam();
  DownloadFixture f;
  testing::TempFolder other;
  if (c.newFolderHoldsIt) other.write("pola-2008-02-26.mp3", "saved there before");
  const int n = f.addEntry(1, c.entry, kUrl);
  f.fakeTransfer.serve(kUrl, std::string(60'000, 'm'));
  // Switches folders while the bytes are arriving, so the target has been settled in the old
  // folder but the entry has not been marked yet.
  f.fakeTransfer.during = [&] { adoptDownloadFolder(f.app, f.view, other.str()); };

  EXPECT_EQ(Download::toSaveName(f.state, 1, n).run(f.app, f.view), DownloadResult::Saved);

  EXPECT_EQ(f.state.downloadFolder, other.str());
  EXPECT_EQ(contents(f.inFolder("pola-2008-02-26.mp3")), std::string(60'000, 'm'));
  EXPECT_EQ(f.entry(1, n), c.entryAfter);
}

// The '*' tells what the current folder holds, not what was just fetched. In the third case the
// entry starts as "2008-02-26(Ma)*#", saved once and queued again; the new folder lacks the file,
// so it loses both marks even though the download returns Saved.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderChangeDuringDownloadTest,
    ::testing::Values(FolderChange{"NewFolderLacksTheFile", "2008-02-26(Ma)", false, "2008-02-26(Ma)"},
                      FolderChange{"NewFolderHoldsTheFile", "2008-02-26(Ma)", true, "2008-02-26(Ma)*"},
                      FolderChange{"SavedBeforeQueuedAgainNewFolderLacksIt", "2008-02-26(Ma)*#", false,
                                   "2008-02-26(Ma)"}),
    testing::NamedCase());

TEST(PartialFiles, OnePairBesideEachTargetWithinTheNameLimit) {
  EXPECT_EQ(partialPathFor("/music/pola-2008-02-26.mp3"), "/music/pola-2008-02-26.mp3.zelvarin-part");
  EXPECT_EQ(resumeRecordPathFor("/music/pola-2008-02-26.mp3"), "/music/pola-2008-02-26.mp3.zelvarin-resume");
  EXPECT_EQ(partialPathFor("temp.mp3"), "temp.mp3.zelvarin-part");
  // Gives 250 bytes in 125 characters, so a limit counted in characters would be missed. With
  // "esp-" and ".mp3" the name has 258 bytes, over 255 before any suffix; the other name has
  // exactly 255 and goes over once the suffix is added.
  std::string accented;
  for (int i = 0; i < 125; ++i) accented += "\xC4\x89";  // two bytes each
  for (const std::string& longName : {std::string(251, 'x') + ".mp3", "esp-" + accented + ".mp3"}) {
    for (const std::string& path : {partialPathFor("/music/" + longName), resumeRecordPathFor("/music/" + longName)}) {
      const std::string name = std::filesystem::path(path).filename().string();
      EXPECT_LE(name.size(), 255u) << name;
      // Shortening has to take from the middle: the clean-up knows these files by the station
      // prefix in front and by the audio ending before the suffix, so both must survive.
      EXPECT_NE(name.find(".mp3.zelvarin-"), std::string::npos) << name;
      EXPECT_EQ(name.substr(0, 3), longName.substr(0, 3));
    }
    // Two long names cut to the same length must still differ, or the record would be written over
    // the bytes it describes.
    EXPECT_NE(partialPathFor("/music/" + longName), resumeRecordPathFor("/music/" + longName));
  }
}

TEST(PartialFiles, StartUpRemovesOnlyOurUnheldPartialsOlderThanAWeek) {
  testing::TempFolder download, working;
  SharedState state;
  state.downloadFolder = download.str();
  const auto now = std::filesystem::file_time_type::clock::now();
  // Sets the time after writing, since a write would make the file new again.
  const auto aged = [&](const testing::TempFolder& folder, const std::string& name, int days) {
    folder.write(name, "part");
    std::filesystem::last_write_time(folder.path() / name, now - std::chrono::hours(24 * days));
  };
  // name, age in days, removed
  const std::vector<std::tuple<std::string, int, bool>> inDownload = {
      {"pola-2008-02-26.mp3.zelvarin-part", 8, true},
      {"pola-2008-02-26.mp3.zelvarin-resume", 8, true},
      {"kubo-2013-03-05.mp3.zelvarin-resume", 8, true},  // a record left alone
      {"esp-x.mp3.zelvarin-part", 6, false},
      {"esp-x.mp3.zelvarin-resume", 9, false},
      {"vento-y.mp3.zelvarin-part", 8, false},  // held below
      {"notes.zelvarin-part", 30, false},
      {"pola-x.ogg.zelvarin-part", 30, true},  // a feed's Ogg broadcast is ours too
      {"esp-y.opus.zelvarin-part", 30, true},
      {"pola-x.flac.zelvarin-part", 30, false},
      {"temp.mp3.zelvarin-part", 30, false},
      {"pola-2008-02-27.mp3", 30, false},
      {".zelvarin-part", 30, false},
      {".zelvarin-resume", 30, false},
      {".mp3.zelvarin-part", 30, false},
      {"pola-.mp3.zelvarin-part", 30, false},
      // names that only resemble ours: a user's files and station 0's prefix
      {"my-pola-2008-02-26.mp3.zelvarin-part", 30, false},
      {"Pola-2008-02-26.mp3.zelvarin-part", 30, false},
      {"pola-2008-02-26.mp3.zelvarin-partial", 30, false},
      {"pola-2008-02-26.mp3.zelvarin-part.mp3", 30, false},
      {"cxri-2013-03-01.mp3.zelvarin-part", 30, false}};
  // A record goes by its partial file: the one of esp-x is nine days old but stays, because its
  // partial is only six days old, while the kubo record has no partial and goes at eight days.
  for (const auto& [name, days, removed] : inDownload) aged(download, name, days);
  download.write("sub/pola-1.mp3.zelvarin-part", "not ours to look at");
  // Which names count depends on the folder. In the working folder only the temp.mp3 partial goes
  // and a pola- one stays; in the download folder it is the other way round, where a temp.mp3
  // partial of 30 days is kept.
  aged(working, "temp.mp3.zelvarin-part", 8);
  aged(working, "pola-1.mp3.zelvarin-part", 8);
  aged(working, "mytemp.mp3.zelvarin-part", 8);
  auto opened = PartialFile::open(download.str() + "/vento-y.mp3", "http://radio.test/y.mp3");
  const auto held = std::move(opened.file);
  ASSERT_EQ(opened.how, PartialFile::Opened::Held);
  // Sets the age again after opening, in case that renewed the time. With eight days on it, the
  // hold alone can be what keeps the file.
  std::filesystem::last_write_time(download.path() / "vento-y.mp3.zelvarin-part", now - std::chrono::hours(24 * 8));

  removeStalePartials(state, working.str());

  for (const auto& [name, days, removed] : inDownload)
    EXPECT_EQ(std::filesystem::exists(download.path() / name), !removed) << name;
  EXPECT_TRUE(std::filesystem::exists(download.path() / "sub/pola-1.mp3.zelvarin-part"));
  EXPECT_FALSE(std::filesystem::exists(working.path() / "temp.mp3.zelvarin-part"));
  EXPECT_TRUE(std::filesystem::exists(working.path() / "pola-1.mp3.zelvarin-part"));
  EXPECT_TRUE(std::filesystem::exists(working.path() / "mytemp.mp3.zelvarin-part"));
  // A download folder that does not exist has to be passed over quietly; an exception from listing
  // it would fail the test.
  state.downloadFolder = download.str() + "/missing";
  removeStalePartials(state);
}

// What stands at a partial's or a record's name is judged by its own kind
// and age: a link is removed by its own age, and only the link; a FIFO is
// not ours to remove; what a link or a second name leads to keeps its bytes.
TEST(PartialFiles, StartUpCleanUpNeverFollowsALink) {
  testing::TempFolder download, elsewhere;
  SharedState state;
  state.downloadFolder = download.str();
  const std::string outside = elsewhere.write("important", "the user's own notes").string();
  // std::filesystem::last_write_time follows links and would change the file behind them.
  // utimensat with AT_SYMLINK_NOFOLLOW gives the link its own time: 8 days back is 691,200
  // seconds, past the week's 604,800.
  const auto age = [](const std::filesystem::path& path, int days) {
    const timespec when{::time(nullptr) - days * 24 * 3600, 0};
    const timespec both[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), both, AT_SYMLINK_NOFOLLOW), 0) << path;
  };
  age(outside, 30);
  const auto at = [&](const std::string& name) { return download.path() / name; };
  ASSERT_EQ(::symlink(outside.c_str(), at("verda-a.mp3.zelvarin-part").c_str()), 0);
  age(at("verda-a.mp3.zelvarin-part"), 8);
  // The link is one day old and the file behind it 30. A clean-up that asked for the age through
  // the link would see 30 days and remove it.
  ASSERT_EQ(::symlink(outside.c_str(), at("verda-b.mp3.zelvarin-part").c_str()), 0);
  age(at("verda-b.mp3.zelvarin-part"), 1);
  ASSERT_EQ(::symlink(outside.c_str(), at("verda-c.mp3.zelvarin-resume").c_str()), 0);
  age(at("verda-c.mp3.zelvarin-resume"), 8);
  // Old enough by age, so only its kind can keep it. Opening a FIFO in the ordinary blocking way
  // waits for the other end, so a clean-up that did so would hang here.
  ASSERT_EQ(::mkfifo(at("verda-d.mp3.zelvarin-part").c_str(), 0600), 0);
  age(at("verda-d.mp3.zelvarin-part"), 8);
  // A hard link is a regular file in its own right, so it is judged by age like any partial. It
  // shares its time with the file outside, and removing this name leaves the other name and the
  // bytes in place.
  ASSERT_EQ(::link(outside.c_str(), at("verda-e.mp3.zelvarin-part").c_str()), 0);
  age(at("verda-e.mp3.zelvarin-part"), 30);

  removeStalePartials(state);

  // Looks at the name itself. exists() on the path would follow a link, and would call one missing
  // if the file it points to had been removed.
  const auto there = [&](const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(at(name), ec));
  };
  EXPECT_FALSE(there("verda-a.mp3.zelvarin-part"));
  EXPECT_TRUE(there("verda-b.mp3.zelvarin-part")) << "a day-old link, to an old file";
  EXPECT_FALSE(there("verda-c.mp3.zelvarin-resume"));
  EXPECT_TRUE(there("verda-d.mp3.zelvarin-part"));
  EXPECT_FALSE(there("verda-e.mp3.zelvarin-part"));
  // Catches a clean-up that opens a name and empties or writes it before removing it, which
  // through the links would reach this file.
  EXPECT_EQ(contents(outside), "the user's own notes");
}

}  // namespace
}  // namespace zelvarin
