// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network_transfer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkAccessManager>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "support/framing_cases.h"
#include "support/raw_server.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using Status = TransferOutcome::Status;
using test::TestServer;

// Keeps what the transfer hands over in memory.
struct MemorySink : DownloadSink {
  Result<> begin(const BodyStart& start) override {
    // Recorded even when the start is then refused, so a test can still see the offset and total
    // that were offered.
    starts.push_back(start);
    // The body holds only what followed the latest begin, while starts keeps an entry for each
    // one.
    body.clear();
    // An empty text accepts the start; any other text is the error the sink returns, and the
    // transfer passes it on as the outcome's error.
    return refuseBegin.empty() ? Result<>::success() : Result<>::failure(refuseBegin);
  }
  Result<> write(const char* data, std::size_t size) override {
    body.append(data, size);
    return Result<>::success();
  }
  std::vector<BodyStart> starts;
  std::string body;
  std::string refuseBegin;
};

// Each test gets a fresh set of these members. The manager is declared ahead of the transfer
// because the transfer is built from it and must be destroyed first.
class NetworkTransferTest : public ::testing::Test {
 protected:
  // Overwrites the address and idle time on every call but leaves the rest of the request, so a
  // progress callback set earlier stays in force. The default of 600 s keeps the idle limit out of
  // tests that are not about it.
  TransferOutcome get(const std::string& path, int idleSeconds = 600) {
    request.url = server.url(path);
    request.idleTimeoutSeconds = idleSeconds;
    return transfer.download(request);
  }
  // A begun sink counts as written to even if no byte followed.
  bool nothingWritten() const { return sink.starts.empty() && sink.body.empty(); }

  TestServer server;
  QNetworkAccessManager manager;
  NetworkTransfer transfer{manager};
  MemorySink sink;
  // Holds the sink's address, which stays good when a test assigns a new MemorySink to the member.
  TransferRequest request = [this] {
    TransferRequest r;
    r.sink = &sink;
    return r;
  }();
};

TEST_F(NetworkTransferTest, FollowsRedirectsAndReportsProgressWithoutLength) {
  server.redirect("/old.mp3", "/new.mp3", 301);
  server.serveGenerated("/new.mp3", 200'000, false);
  std::int64_t lastReceived = 0, lastTotal = 0;
  request.progress = [&](std::int64_t received, std::int64_t total) {
    // Each report must exceed the one before, so a repeated count or a first report of 0 fails.
    EXPECT_GT(received, lastReceived);
    lastReceived = received;
    lastTotal = total;
  };
  const TransferOutcome outcome = get("/old.mp3");
  EXPECT_EQ(outcome.status, Status::Done) << outcome.error;
  EXPECT_EQ(outcome.bytes, 200'000);
  EXPECT_EQ(lastReceived, 200'000);
  // With no length announced the total is -1, here and in the BodyStart below.
  EXPECT_EQ(lastTotal, -1);
  EXPECT_EQ(sink.body.size(), 200'000u);
  // The redirect's own answer must not begin the sink; only the final one does.
  ASSERT_EQ(sink.starts.size(), 1u);
  EXPECT_EQ(sink.starts[0].offset, 0);
  EXPECT_EQ(sink.starts[0].total, -1);
}

TEST_F(NetworkTransferTest, AddressWithABlankIsSentEncoded) {
  server.serveGenerated("/kun spaco.mp3", 1000, true);
  const TransferOutcome outcome = get("/kun spaco.mp3");
  EXPECT_EQ(outcome.status, Status::Done) << outcome.error;
  EXPECT_EQ(server.hits("/kun spaco.mp3"), 1);
}

// On the headers alone: the server announces the length and sends nothing.
TEST_F(NetworkTransferTest, TheSinkMayRefuseTheAnnouncedLengthBeforeAnyBody) {
  server.stallAfter("/a.mp3", "", 123'456);
  sink.refuseBegin = "no room";
  // The 5 s idle time tells the two endings apart: a transfer that waited for body bytes would
  // fail with the idle message instead of "no room".
  const TransferOutcome outcome = get("/a.mp3", 5);
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_EQ(outcome.error, "no room");
  ASSERT_EQ(sink.starts.size(), 1u);
  EXPECT_EQ(sink.starts[0].total, 123'456);
  EXPECT_EQ(sink.body, "");
}

TEST_F(NetworkTransferTest, TimesOutAfterTheIdleTime) {
  server.stallAfter("/a.mp3", std::string(1000, 'x'), 100'000);
  const TransferOutcome outcome = get("/a.mp3", 1);
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_EQ(outcome.error, "No data for 1 seconds from " + server.url("/a.mp3"));
}

// Five pieces 400 ms apart take longer than the one-second idle time.
TEST_F(NetworkTransferTest, SlowButSteadyTransferIsNotTimedOut) {
  // The idle time has to start again with each piece: every gap is well under 1 s, though the
  // whole takes more than that.
  server.serveTrickle("/a.mp3", 5000, 1000, std::chrono::milliseconds(400));
  const TransferOutcome outcome = get("/a.mp3", 1);
  EXPECT_EQ(outcome.status, Status::Done) << outcome.error;
  EXPECT_EQ(outcome.bytes, 5000);
}

// Taken in chunks while it streams, a large body still reaches the sink
// whole and in order.
TEST_F(NetworkTransferTest, LargeBodyArrivesByteForByte) {
  // The odd 17 bytes leave a short remainder after any round chunk size, so a lost tail would
  // show.
  constexpr std::size_t kSize = 5 * 1024 * 1024 + 17;
  server.serveGenerated("/a.mp3", kSize, true);
  const TransferOutcome outcome = get("/a.mp3");
  EXPECT_EQ(outcome.status, Status::Done) << outcome.error;
  ASSERT_EQ(sink.body.size(), kSize);
  // Stops at the first differing byte, so a failure prints its position instead of two bodies of 5
  // MiB.
  std::size_t wrong = 0;
  while (wrong < kSize && sink.body[wrong] == TestServer::patternByte(wrong)) ++wrong;
  EXPECT_EQ(wrong, kSize);
}

// Small pieces far apart each show in the progress soon after they come,
// not only once a chunk's worth has gathered.
TEST_F(NetworkTransferTest, ProgressFollowsASlowTransferPieceByPiece) {
  server.serveTrickle("/a.mp3", 5000, 1000, std::chrono::milliseconds(150));
  std::vector<std::int64_t> seen;
  request.progress = [&](std::int64_t received, std::int64_t) { seen.push_back(received); };
  const TransferOutcome outcome = get("/a.mp3");
  EXPECT_EQ(outcome.status, Status::Done) << outcome.error;
  // Counts only reports made before the end. The pieces can give 1000, 2000, 3000 and 4000; asking
  // for three lets two of them arrive together.
  EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](std::int64_t n) { return n < 5000; }), 3)
      << "progress seen: " << seen.size();
}

TEST_F(NetworkTransferTest, ErrorStatusIsAFailureAndWritesNothing) {
  server.serve("/a.mp3", std::string(100'000, 'e'), 503);
  const TransferOutcome outcome = get("/a.mp3");
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_EQ(outcome.error, "HTTP 503 Service Unavailable");
  EXPECT_TRUE(nothingWritten());
}

// Asked for "identity", Qt hands over any other coding as it came: only the
// file as it is may be written.
TEST_F(NetworkTransferTest, AContentCodingOtherThanIdentityFailsBeforeAnythingIsWritten) {
  // The flag says whether the coding is accepted. Letter case does not matter, and a list is
  // refused even when identity is one of its entries.
  const std::vector<std::pair<std::string, bool>> codings = {
      {"gzip", false}, {" BR ", false}, {"gzip, identity", false}, {"identity", true}, {"Identity", true}};
  for (std::size_t i = 0; i < codings.size(); ++i) {
    const auto& [coding, taken] = codings[i];
    // A path for each case keeps the header added for one coding off the answers to the others.
    const std::string path = "/" + std::to_string(i) + ".mp3";
    server.serveGenerated(path, 70'000, true);
    server.addHeader(path, "Content-Encoding", coding);
    // Without a fresh sink, "Identity" would pass the second check on what "identity" had written.
    sink = MemorySink{};
    EXPECT_EQ(get(path).status, taken ? Status::Done : Status::Failed) << coding;
    EXPECT_EQ(nothingWritten(), !taken) << coding;
  }
}

TEST_F(NetworkTransferTest, UnreachableServerSaysSo) {
  // Set directly, since get() would put the test server's address in front. Nothing is expected to
  // listen on port 1, and the wording of the error is left open.
  request.url = "http://127.0.0.1:1/a.mp3";
  const TransferOutcome outcome = transfer.download(request);
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_FALSE(outcome.error.empty());
}

TEST_F(NetworkTransferTest, DownloadsOnlyHttpAndHttps) {
  // The last entry has no scheme at all and must be refused like the foreign ones, with the
  // address named in the error.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/a.mp3", "data:,hello", "a.mp3"}) {
    request.url = url;
    const TransferOutcome outcome = transfer.download(request);
    EXPECT_EQ(outcome.status, Status::Failed) << url;
    EXPECT_NE(outcome.error.find(url), std::string::npos) << outcome.error;
  }
  EXPECT_TRUE(nothingWritten());
}

TEST_F(NetworkTransferTest, CancelAbandonsThisDownloadAndEveryLaterOne) {
  server.serveEndless("/live.mp3");
  request.progress = [&](std::int64_t received, std::int64_t) {
    // Cancels from inside the callback, while download() is still running; the endless body would
    // not finish by itself.
    if (received > 300'000) transfer.cancel();
  };
  EXPECT_EQ(get("/live.mp3").status, Status::Cancelled);
  server.serveGenerated("/a.mp3", 1000, true);
  EXPECT_EQ(get("/a.mp3").status, Status::Cancelled);
  // A cancelled transfer stays cancelled: the second call returns without sending a request.
  EXPECT_EQ(server.hits("/a.mp3"), 0);
}

// One download from `url` into `sink` over a fresh access manager.
TransferOutcome downloadInto(MemorySink& sink, const std::string& url) {
  QNetworkAccessManager manager;
  NetworkTransfer transfer(manager);
  TransferRequest request;
  request.sink = &sink;
  request.url = url;
  return transfer.download(request);
}

// A server that sends its header block a line at a time, never quiet for
// long, must not hold a download for the idle time.
TEST(NetworkTransferHeaders, AHeaderBlockNotWholeTenSecondsAfterTheRequestIsRefused) {
  std::vector<test::RawServer::Piece> script{{"HTTP/1.1 200 OK\r\n"}};
  for (int i = 0; i < 60; ++i)
    script.push_back({"X-Line-" + std::to_string(i) + ": x\r\n", std::chrono::milliseconds(500)});
  test::RawServer raw(std::move(script), test::RawServer::End::Hold);
  MemorySink sink;
  QElapsedTimer clock;
  clock.start();
  const TransferOutcome outcome = downloadInto(sink, raw.url("/a.mp3"));
  EXPECT_LT(clock.elapsed(), 25'000) << "a generous bound: the idle time is 600 s";
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_EQ(outcome.error, "the server's headers did not arrive within 10 s (" + raw.url("/a.mp3") + ")");
  EXPECT_TRUE(sink.starts.empty() && sink.body.empty());
}

class DownloadFramingTest : public ::testing::TestWithParam<test::FramingCase> {};

// A download whose Content-Length cannot be read is refused on its headers:
// its sink is never begun, so nothing is written and a partial file held
// from before is left as it was.
TEST_P(DownloadFramingTest, ALengthThatCannotBeReadIsRefusedBeforeAnythingIsWritten) {
  const test::FramingCase& c = GetParam();
  test::RawServer raw({{test::framedAnswer(c)}});
  MemorySink sink;
  const TransferOutcome outcome = downloadInto(sink, raw.url("/a.mp3"));
  // Cases marked as taken must deliver the full body of 60000 bytes; the rest go on to the refusal
  // checks.
  if (c.taken) {
    EXPECT_EQ(outcome.status, Status::Done) << outcome.error;
    EXPECT_EQ(sink.body, std::string(60000, 'f'));
    return;
  }
  EXPECT_EQ(outcome.status, Status::Failed);
  EXPECT_EQ(outcome.error, "the server's Content-Length header is not one length in bytes, from " + raw.url("/a.mp3"));
  EXPECT_TRUE(sink.starts.empty());
  EXPECT_TRUE(sink.body.empty());
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lengths, DownloadFramingTest, ::testing::ValuesIn(test::framingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvarin
