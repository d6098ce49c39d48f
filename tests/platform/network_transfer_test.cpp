#include "platform/network_transfer.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>

#include <filesystem>
#include <string>

#include "fakes/fakes.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using Status = TransferOutcome::Status;
using test::TestServer;

class NetworkTransferTest : public ::testing::Test {
 protected:
  TransferOutcome get(const std::string& path, int idleSeconds = 600) {
    request.url = server.url(path);
    request.idleTimeoutSeconds = idleSeconds;
    return transfer.download(request);
  }
  bool fileExists() const { return std::filesystem::exists(request.path); }

  TestServer server;
  QNetworkAccessManager manager;
  NetworkTransfer transfer{manager};
  testing::TempFolder folder;
  TransferRequest request{{}, (folder.path() / "out.part").string(), 600, {}, {}};
};

TEST_F(NetworkTransferTest, FollowsRedirectsAndReportsProgressWithoutLength) {
  server.redirect("/old.mp3", "/new.mp3", 301);
  server.serveGenerated("/new.mp3", 200'000, false);
  std::int64_t lastReceived = 0, lastTotal = 0;
  request.progress = [&](std::int64_t received, std::int64_t total) {
    EXPECT_GT(received, lastReceived);
    lastReceived = received;
    lastTotal = total;
  };
  const TransferOutcome outcome = get("/old.mp3");
  EXPECT_EQ(outcome.status, Status::Done) << outcome.error;
  EXPECT_EQ(outcome.bytes, 200'000);
  EXPECT_EQ(lastReceived, 200'000);
  EXPECT_EQ(lastTotal, -1);
  EXPECT_EQ(std::filesystem::file_size(request.path), 200'000u);
}

TEST_F(NetworkTransferTest, AddressWithABlankIsSentEncoded) {
  server.serveGenerated("/kun spaco.mp3", 1000, true);
  const TransferOutcome outcome = get("/kun spaco.mp3");
  EXPECT_EQ(outcome.status, Status::Done) << outcome.error;
  EXPECT_EQ(server.hits("/kun spaco.mp3"), 1);
}

TEST_F(NetworkTransferTest, ReplacesAnExistingFileWhole) {
  folder.write("out.part", std::string(500'000, 'o'));
  server.serveGenerated("/a.mp3", 1000, true);
  EXPECT_EQ(get("/a.mp3").status, Status::Done);
  EXPECT_EQ(std::filesystem::file_size(request.path), 1000u);
}

TEST_F(NetworkTransferTest, AnnouncedLengthIsCheckedBeforeAnythingIsWritten) {
  server.serveGenerated("/a.mp3", 123'456, true);
  std::int64_t asked = 0;
  request.lengthCheck = [&](std::int64_t length) {
    asked = length;
    return std::string("no room");
  };
  const TransferOutcome outcome = get("/a.mp3");
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_EQ(outcome.error, "no room");
  EXPECT_EQ(asked, 123'456);
  EXPECT_FALSE(fileExists());
}

TEST_F(NetworkTransferTest, TimesOutAfterTheIdleTime) {
  server.stallAfter("/a.mp3", std::string(1000, 'x'), 100'000);
  const TransferOutcome outcome = get("/a.mp3", 1);
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_EQ(outcome.error, "No data for 1 seconds from " + server.url("/a.mp3"));
}

// Five pieces 400 ms apart take longer than the one-second idle time.
TEST_F(NetworkTransferTest, SlowButSteadyTransferIsNotTimedOut) {
  server.serveTrickle("/a.mp3", 5000, 1000, std::chrono::milliseconds(400));
  const TransferOutcome outcome = get("/a.mp3", 1);
  EXPECT_EQ(outcome.status, Status::Done) << outcome.error;
  EXPECT_EQ(outcome.bytes, 5000);
}

TEST_F(NetworkTransferTest, ErrorStatusIsAFailureAndWritesNothing) {
  server.serve("/a.mp3", std::string(100'000, 'e'), 503);
  const TransferOutcome outcome = get("/a.mp3");
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_EQ(outcome.error, "HTTP 503 Service Unavailable");
  EXPECT_FALSE(fileExists());
}

TEST_F(NetworkTransferTest, UnreachableServerSaysSo) {
  request.url = "http://127.0.0.1:1/a.mp3";
  const TransferOutcome outcome = transfer.download(request);
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_FALSE(outcome.error.empty());
}

TEST_F(NetworkTransferTest, FileThatCannotBeCreatedIsReportedAsSuch) {
  server.serveGenerated("/a.mp3", 1000, true);
  request.path = (folder.path() / "missing" / "out.part").string();
  EXPECT_EQ(get("/a.mp3").status, Status::CannotOpenFile);
}

TEST_F(NetworkTransferTest, DownloadsOnlyHttpAndHttps) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/a.mp3", "data:,hello", "a.mp3"}) {
    request.url = url;
    const TransferOutcome outcome = transfer.download(request);
    EXPECT_EQ(outcome.status, Status::Failed) << url;
    EXPECT_NE(outcome.error.find(url), std::string::npos) << outcome.error;
  }
  EXPECT_FALSE(fileExists());
}

TEST_F(NetworkTransferTest, CancelAbandonsThisDownloadAndEveryLaterOne) {
  server.serveEndless("/live.mp3");
  request.progress = [&](std::int64_t received, std::int64_t) {
    if (received > 300'000) transfer.cancel();
  };
  EXPECT_EQ(get("/live.mp3").status, Status::Cancelled);
  server.serveGenerated("/a.mp3", 1000, true);
  EXPECT_EQ(get("/a.mp3").status, Status::Cancelled);
  EXPECT_EQ(server.hits("/a.mp3"), 0);
}

}  // namespace
}  // namespace zelvarin
