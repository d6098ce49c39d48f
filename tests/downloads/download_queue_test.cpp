// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloads/download_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "downloads/choose_broadcast.h"
#include "downloads/download_fixture.h"
#include "list_keys/list_keys.h"

namespace zelvarin {
namespace {

using testing::DownloadFixture;

// Checks what follows a chosen broadcast's download: which queued entries are fetched, in what
// order, and how they are marked at the end. The fixture fills the lists and marks entries by key
// press, each test scripts the fake transfer, and one chooseBroadcast call then runs the chosen
// download and the queue together. The order is read back from the transfer's recorded calls. The
// body is 60,000 bytes long because one under 50,177 would be rejected as too small.
const std::string kBroadcast(60'000, 'm');

// The queue: entries marked in lists 2, 5 and 9, and one in each of lists
// 10, 11 and 12, which take the mark but are not part of the queue.
class QueueTest : public ::testing::Test {
 protected:
  // Marks 9 before 5 before 2, so the ascending order the tests expect cannot come from the order
  // of marking. The unmarked entry put first in each list has its own URL, which would show up in
  // the calls if the wrong row were taken.
  QueueTest() {
    chosen = f.addEntry(1, "2008-02-26(Ma)", url(1));
    for (const StationIndex k : std::initializer_list<StationIndex>{9, 5, 2, 10, 11, 12}) {
      f.addEntry(k, "2013-01-0" + std::to_string(k % 10), url(k) + "-other");
      queued[k] = f.addEntry(k, "2013-03-0" + std::to_string(k % 10), url(k));
      f.fakeTransfer.serve(url(k), kBroadcast);
      EXPECT_FALSE(stationListKey(f.app, f.view, k, queued[k], kKeyS, false));
    }
  }
  static std::string url(StationIndex k) { return "http://radio.test/" + std::to_string(k) + ".mp3"; }
  std::vector<std::string> downloadedUrls() const {
    std::vector<std::string> out;
    for (const auto& c : f.fakeTransfer.calls) out.push_back(c.url);
    return out;
  }

  DownloadFixture f;
  int chosen = 0;
  std::map<StationIndex, int> queued;
};

TEST_F(QueueTest, RunsInStationOrderAfterTheChosenDownloadWithoutOpening) {
  f.fakeTransfer.serve(url(1), kBroadcast);
  chooseBroadcast(f.app, f.view, 1, chosen);
  EXPECT_EQ(downloadedUrls(), (std::vector<std::string>{url(1), url(2), url(5), url(9)}));
  EXPECT_EQ(f.desktop.opened, std::vector<std::string>{"file:" + f.inFolder("pola-2008-02-26.mp3")});
  EXPECT_EQ(f.entry(2, queued[2]), "2013-03-02*");
  EXPECT_EQ(f.entry(5, queued[5]), "2013-03-05*");
  EXPECT_EQ(f.entry(9, queued[9]), "2013-03-09*");
  for (const StationIndex k : std::initializer_list<StationIndex>{10, 11, 12})
    EXPECT_EQ(f.entry(k, queued[k]), "2013-03-0" + std::to_string(k % 10) + "#") << "list " << k;
  EXPECT_TRUE(f.exists("3zzz-2013-03-02.mp3"));
  EXPECT_TRUE(f.exists("kubo-2013-03-05.mp3"));
  EXPECT_TRUE(f.exists("esp-2013-03-09.mp3"));
  EXPECT_EQ(f.view.selected, (std::pair<int, int>{9, queued[9]}));
}

TEST_F(QueueTest, RunsAfterAFailedDownloadAndDropsAFailedQueuedEntry) {
  f.fakeTransfer.fail(url(1), "Connection refused");
  f.fakeTransfer.fail(url(5), "Host not found");
  chooseBroadcast(f.app, f.view, 1, chosen);
  EXPECT_EQ(downloadedUrls(), (std::vector<std::string>{url(1), url(2), url(5), url(9)}));
  EXPECT_EQ(f.prompter.messages, (std::vector<std::string>{"Connection refused", "Host not found"}));
  EXPECT_EQ(f.entry(1, chosen), "2008-02-26(Ma)");
  EXPECT_EQ(f.entry(5, queued[5]), "2013-03-05");  // not retried
  EXPECT_EQ(f.entry(9, queued[9]), "2013-03-09*");
  EXPECT_TRUE(f.desktop.opened.empty());
}

TEST_F(QueueTest, TakesEntriesMarkedDuringADownload) {
  f.fakeTransfer.serve(url(1), kBroadcast);
  const int late = f.addEntry(7, "2013-03-07", url(7));
  f.fakeTransfer.serve(url(7), kBroadcast);
  f.fakeTransfer.during = [&] {
    // The hook may run again in later transfers, so the key is pressed only while the entry has no
    // mark, neither '#' nor the '*' of a saved one. List 7 then falls between 5 and 9.
    if (f.entry(7, late) == "2013-03-07") stationListKey(f.app, f.view, 7, late, kKeyS, false);
  };
  chooseBroadcast(f.app, f.view, 1, chosen);
  EXPECT_EQ(downloadedUrls(), (std::vector<std::string>{url(1), url(2), url(5), url(7), url(9)}));
}

TEST_F(QueueTest, StopsWhenTheWindowClosesMidTransfer) {
  // A cancel, unlike a failure, ends the whole run: list 2 keeps its '#', no message is told, and
  // the four bytes received leave no file behind.
  f.fakeTransfer.cancelAfter(url(1), "part");
  chooseBroadcast(f.app, f.view, 1, chosen);
  EXPECT_EQ(downloadedUrls(), std::vector<std::string>{url(1)});
  EXPECT_TRUE(f.prompter.messages.empty());
  EXPECT_EQ(f.entry(2, queued[2]), "2013-03-02#");
  EXPECT_TRUE(f.files().empty());
}

}  // namespace
}  // namespace zelvarin
