// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "downloads/choose_broadcast.h"
#include "downloads/download.h"
#include "downloads/download_fixture.h"
#include "list_keys/list_keys.h"
#include "platform/network_transfer.h"
#include "support/case_names.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::TestServer;
using testing::DownloadFixture;

// The exact bytes the prompter must receive for a choice made while a download is running.
const std::string kBusy = "\xE3\x83\x80\xE3\x82\xA6\xE3\x83\xB3\xE3\x83\xAD\xE3\x83\xBC\xE3\x83\x89\xE4\xB8\xAD";

// The core over the real network code, against a loopback server.
class DownloadE2eTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so the server already has an address to put in the
  // entry. The number addEntry returns is how the tests find this entry again.
  DownloadE2eTest() { entry = f.addEntry(1, "2008-02-26(Ma)", server.url("/pola.mp3")); }
  std::string saved() const { return f.inFolder("pola-2008-02-26.mp3"); }

  // Declaration order matters: the transfer uses the manager and the fixture holds a pointer to
  // the transfer, so each is built after what it needs and destroyed before it.
  TestServer server;
  QNetworkAccessManager manager;
  NetworkTransfer transfer{manager};
  DownloadFixture f{&transfer};
  int entry = 0;
};

// One call to chooseBroadcast carries the whole test: it returns only after the chosen broadcast
// and the queued ones have been dealt with, so the expectations can follow it directly.
TEST_F(DownloadE2eTest, ChosenBroadcastIsSavedMarkedAndOpenedThenTheQueueRunsInStationOrder) {
  constexpr std::uint64_t kSize = 3 * 1024 * 1024 + 7;
  server.serveGenerated("/pola.mp3", kSize, true);
  // Holds the answer back so that the timer below fires while this download is still running.
  server.setDelay("/pola.mp3", std::chrono::milliseconds(100));
  // The stations are added in descending order, so a queue run in order of adding would end with
  // station 2, not 9. Each body is 60'000 bytes plus the station number, which tells from a size
  // alone which one was fetched: station 5 gives 60'005.
  std::map<StationIndex, int> queued;
  for (const StationIndex k : std::initializer_list<StationIndex>{11, 9, 5, 2}) {
    const std::string path = "/" + std::to_string(k) + ".mp3";
    server.serveGenerated(path, 60'000 + static_cast<std::uint64_t>(k), false);
    queued[k] = f.addEntry(k, "2013-03-0" + std::to_string(k % 10) + "#", server.url(path));
  }
  // Choices made while the first download runs, as the window lets the user.
  std::vector<std::string> seenDuring;
  // A zero timer fires only once an event loop runs, and here that happens inside the
  // chooseBroadcast call below. Both choices in it are therefore nested in the running download.
  // The locals captured by reference outlive that call.
  QTimer::singleShot(0, [&] {
    seenDuring = {f.entry(1, entry), std::to_string(static_cast<int>(f.state.downloadState)), f.view.statusText,
                  f.view.progressVisible ? "bar" : "no bar"};
    chooseBroadcast(f.app, f.view, 1, entry);      // the entry being downloaded
    chooseBroadcast(f.app, f.view, 2, queued[2]);  // a queued one
  });

  chooseBroadcast(f.app, f.view, 1, entry);

  EXPECT_EQ(seenDuring, (std::vector<std::string>{"2008-02-26(Ma)@", "2", "elsxutanta...", "bar"}));
  EXPECT_EQ(f.prompter.messages, (std::vector<std::string>{kBusy, kBusy}));
  EXPECT_EQ(f.entry(1, entry), "2008-02-26(Ma)*");
  EXPECT_TRUE(TestServer::holdsGeneratedBody(saved(), kSize));
  EXPECT_EQ(f.desktop.opened, std::vector<std::string>{"file:" + saved()});
  // Station 9 came last, with 60'000 + 9 bytes. The total is -1 because its body was served
  // without a length.
  EXPECT_EQ(f.view.lastProgress, (std::pair<std::int64_t, std::int64_t>{60'009, -1}));  // the last, chunked one
  EXPECT_EQ(f.entry(2, queued[2]), "2013-03-02*");
  EXPECT_EQ(f.entry(5, queued[5]), "2013-03-05*");
  EXPECT_EQ(f.entry(9, queued[9]), "2013-03-09*");
  // Station 11 is not fetched in this run: its entry keeps the '#', no file appears for it and the
  // server counts no request.
  EXPECT_EQ(f.entry(11, queued[11]), "2013-03-01#");
  EXPECT_TRUE(TestServer::holdsGeneratedBody(f.inFolder("kubo-2013-03-05.mp3"), 60'005));
  EXPECT_EQ(f.files(), (std::vector<std::string>{"3zzz-2013-03-02.mp3", "esp-2013-03-09.mp3", "kubo-2013-03-05.mp3",
                                                 "pola-2008-02-26.mp3"}));
  EXPECT_EQ(server.hits("/11.mp3"), 0);
}

TEST_F(DownloadE2eTest, Mode1SavesTempInTheWorkingFolderWithoutAMark) {
  server.serveGenerated("/pola.mp3", 60'000, true);
  // In this mode the file name does not come from the entry, and the entry gains no '*', though
  // the file is still opened.
  f.state.downloadMode = DownloadMode::TempFile;
  chooseBroadcast(f.app, f.view, 1, entry);
  EXPECT_EQ(f.entry(1, entry), "2008-02-26(Ma)");
  EXPECT_TRUE(TestServer::holdsGeneratedBody(f.inFolder("temp.mp3"), 60'000));
  EXPECT_EQ(f.desktop.opened, std::vector<std::string>{"file:" + f.inFolder("temp.mp3")});
}

struct SizeCase {
  std::uint64_t bytes;
  bool withLength;
  bool saved;
};

class DownloadSizeE2eTest : public DownloadE2eTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(DownloadSizeE2eTest, KeepsOnlyBodiesAbove50176Bytes) {
  server.serveGenerated("/pola.mp3", GetParam().bytes, GetParam().withLength);
  chooseBroadcast(f.app, f.view, 1, entry);
  EXPECT_EQ(f.entry(1, entry), GetParam().saved ? "2008-02-26(Ma)*" : "2008-02-26(Ma)");
  // A refused body gives exactly one message, and a kept one gives none.
  EXPECT_EQ(f.prompter.messages, GetParam().saved ? std::vector<std::string>{} : std::vector<std::string>{"eraro "});
  if (GetParam().saved) {
    EXPECT_TRUE(TestServer::holdsGeneratedBody(saved(), GetParam().bytes));
  } else {
    EXPECT_TRUE(f.files().empty());
  }
}

// Both sides of the limit, with and without an announced length: 50'176 bytes are refused and
// 50'177 kept. In the chunked cases the size is known only once the body has ended.
INSTANTIATE_TEST_SUITE_P(Boundary, DownloadSizeE2eTest,
                         ::testing::Values(SizeCase{50'176, true, false}, SizeCase{50'177, true, true},
                                           SizeCase{50'176, false, false}, SizeCase{50'177, false, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.bytes) +
                                  (info.param.withLength ? "BytesWithLength" : "BytesChunked");
                         });

// Failures against a broadcast saved before: it stays as it was.
struct FailureCase {
  const char* name;
  std::function<void(TestServer&)> serve;
  // Compared as a prefix, so a case need not spell out whatever follows it in the message.
  std::string messageStart;
};

class DownloadFailureE2eTest : public DownloadE2eTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailureE2eTest, SaysWhyAndKeepsTheSavedFile) {
  // Occupies the very name the download would save to, so a failure that replaced or truncated the
  // file would show in its content.
  f.folder.write("pola-2008-02-26.mp3", "saved before");
  GetParam().serve(server);
  f.state.downloadMode = DownloadMode::SavePath;
  downloadAndOpen(f.app, f.view, Download::toSaveName(f.state, 1, entry));
  // Stops the test here on a different count, since the next line indexes the first message.
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].rfind(GetParam().messageStart, 0), 0u) << f.prompter.messages[0];
  EXPECT_EQ(f.entry(1, entry), "2008-02-26(Ma)");
  EXPECT_EQ(f.files(), std::vector<std::string>{"pola-2008-02-26.mp3"});
  std::ifstream in(saved());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "saved before");
  EXPECT_EQ(f.state.downloadState, DownloadState::Idle);
  EXPECT_EQ(f.view.statusText, "");
  EXPECT_TRUE(f.desktop.opened.empty());
}

// The 404 page (80'000 bytes) and the dropped body (70'000) are both above the 50'176-byte limit,
// so the size check alone would not refuse them; the expected messages name the status and the
// lost connection instead.
INSTANTIATE_TEST_SUITE_P(
    Failures, DownloadFailureE2eTest,
    ::testing::Values(
        FailureCase{"NotFoundPage", [](TestServer& s) { s.serve("/pola.mp3", std::string(80'000, 'x'), 404); },
                    "HTTP 404 Not Found"},
        FailureCase{"DroppedMidBody",
                    [](TestServer& s) { s.dropAfter("/pola.mp3", std::string(70'000, 'x'), 200'000); },
                    "The connection closed after 70000 of 200000 bytes"},
        FailureCase{"ErrorPageUnder50KB", [](TestServer& s) { s.serve("/pola.mp3", "<html>moved</html>"); }, "eraro "},
        FailureCase{"RedirectToALocalFile", [](TestServer& s) { s.redirect("/pola.mp3", "file:///etc/passwd"); },
                    "HTTP 302"}),
    testing::NamedCase());

TEST_F(DownloadE2eTest, FolderThatCannotBeWrittenFailsSilently) {
  server.serveGenerated("/pola.mp3", 60'000, true);
  // Nothing creates this folder, so the download has nowhere to write. The failure shows only in
  // the unmarked entry and the absent file, with no message, and the state must still return to
  // idle.
  f.state.downloadFolder = f.inFolder("missing");
  chooseBroadcast(f.app, f.view, 1, entry);
  EXPECT_TRUE(f.prompter.messages.empty());
  EXPECT_EQ(f.entry(1, entry), "2008-02-26(Ma)");
  EXPECT_TRUE(f.files().empty());
  EXPECT_EQ(f.state.downloadState, DownloadState::Idle);
}

TEST_F(DownloadE2eTest, ClosingTheWindowMidTransferLeavesNoPartialFile) {
  // The 100'000 bytes sent before the stall already exceed the size limit, so a partial file could
  // not be dropped merely for being too small.
  server.stallAfter("/pola.mp3", std::string(100'000, 'x'), 1'000'000);
  // Cancels from within the progress callback, once all that the server will send has arrived.
  // Without it the transfer would be left waiting for the other 900'000 bytes.
  f.view.onProgress = [&](std::int64_t received, std::int64_t) {
    if (received >= 100'000) transfer.cancel();
  };
  // Cancelling has a result of its own and, unlike the failures above that prompt, shows no
  // message.
  EXPECT_EQ(downloadAndOpen(f.app, f.view, Download::toSaveName(f.state, 1, entry)), DownloadResult::Cancelled);
  EXPECT_TRUE(f.prompter.messages.empty());
  EXPECT_TRUE(f.files().empty());
  EXPECT_EQ(f.entry(1, entry), "2008-02-26(Ma)");
}

}  // namespace
}  // namespace zelvarin
