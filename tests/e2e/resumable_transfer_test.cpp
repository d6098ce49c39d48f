// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloads/resumable_transfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QNetworkAccessManager>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "downloads/download_fixture.h"
#include "downloads/partial_paths.h"
#include "platform/network_transfer.h"
#include "support/case_names.h"
#include "support/raw_server.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::TestServer;
using testing::DownloadFixture;
using ::testing::HasSubstr;

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kSize = 3 * kMiB;
constexpr std::uint64_t kBreak = kMiB + kMiB / 2;  // kept: past the 1 MiB threshold
const std::string kResumed = "bytes=" + std::to_string(kBreak) + "-";
const std::string kDate = "Fri, 01 Mar 2013 08:00:00 GMT";

// One try of the download and how the server answers it.
struct Try {
  TestServer::Resumable serve = {};
  std::uint64_t length = kSize;
  int status = 0;  // not 0: this status with a short page instead
};

// Stalls after kBreak bytes until the idle time runs out: a break after
// which the partial file holds exactly what was sent, which a closed
// connection does not promise (Qt may drop what it had not handed on).
Try breaking(void (*change)(TestServer::Resumable&) = nullptr) {
  Try t;
  t.serve.breakAfter = kBreak;
  t.serve.stallAtBreak = true;
  if (change) change(t.serve);
  return t;
}
Try answering(void (*change)(TestServer::Resumable&)) {
  Try t;
  change(t.serve);
  return t;
}

// What the partial file holds after the last try.
enum class Left {
  Whole,       // the whole body of the last try's length
  FirstBreak,  // the bytes of the first try, resumable
  Nothing,     // neither the partial file nor its record
};

struct Case {
  const char* name;
  std::vector<Try> tries;
  std::vector<std::string> ranges;    // the Range header of each request
  std::vector<std::string> ifRanges;  // its If-Range header
  Left left = Left::Whole;
  std::string error = {};   // of the last try; empty: it is done
  bool serverGone = false;  // the server is gone for the last try
};

const Case kCases[] = {
    {.name = "StrongETagResumes", .tries = {breaking(), {}}, .ranges = {"", kResumed}, .ifRanges = {"", "\"v1\""}},
    // A weak ETag cannot ask for the rest of the same file.
    {.name = "OnlyAWeakETagIsNoValidator",
     .tries = {breaking([](auto& h) { h.etag = "W/\"v1\""; }), answering([](auto& h) { h.etag = "W/\"v1\""; })},
     .ranges = {"", ""},
     .ifRanges = {"", ""}},
    {.name = "LastModifiedAloneIsTheValidator",
     .tries = {breaking([](auto& h) {
                 h.etag = "";
                 h.lastModified = kDate;
               }),
               answering([](auto& h) {
                 h.etag = "";
                 h.lastModified = kDate;
               })},
     .ranges = {"", kResumed},
     .ifRanges = {"", kDate}},
    {.name = "StrongETagGoesBeforeLastModified",
     .tries = {breaking([](auto& h) { h.lastModified = kDate; }), answering([](auto& h) { h.lastModified = kDate; })},
     .ranges = {"", kResumed},
     .ifRanges = {"", "\"v1\""}},
    // The same validator, but not the length recorded: two versions never mix.
    {.name = "OtherTotalStartsOver",
     .tries = {breaking(), {.length = kSize + 1000}},
     .ranges = {"", kResumed, ""},
     .ifRanges = {"", "\"v1\"", ""}},
    {.name = "RangeNotSatisfiableStartsOver",
     .tries = {breaking(), answering([](auto& h) { h.refusesRanges = true; })},
     .ranges = {"", kResumed, ""},
     .ifRanges = {"", "\"v1\"", ""}},
    // A try that gets no body keeps what an earlier one left for the next.
    {.name = "ErrorStatusKeepsTheEarlierPartial",
     .tries = {breaking(), {.status = 503}},
     .ranges = {"", kResumed},
     .ifRanges = {"", "\"v1\""},
     .left = Left::FirstBreak,
     .error = "HTTP 503 Service Unavailable"},
    {.name = "ErrorStatusThenResumes",
     .tries = {breaking(), {.status = 503}, {}},
     .ranges = {"", kResumed, kResumed},
     .ifRanges = {"", "\"v1\"", "\"v1\""}},
    {.name = "DeadServerKeepsTheEarlierPartial",
     .tries = {breaking(), {}},
     .ranges = {""},
     .ifRanges = {""},
     .left = Left::FirstBreak,
     .error = "refused",
     .serverGone = true},
    // Not asked for a range, the server sends a part: only the whole file
    // from byte 0 will do.
    {.name = "UnaskedPartFromByte0IsTheWholeBody",
     .tries = {answering([](auto& h) { h.unaskedPartFrom = 0; })},
     .ranges = {""},
     .ifRanges = {""}},
    {.name = "UnaskedPartFromLaterFailsAndWritesNothing",
     .tries = {answering([](auto& h) { h.unaskedPartFrom = 1000; })},
     .ranges = {""},
     .ifRanges = {""},
     .left = Left::Nothing,
     .error = "HTTP 206 with a part of the file that was not asked for, from "},
};

// The download side's transfer into its partial file over the real network
// code, try after try, as the window or zelvarin-cli runs it.
class ResumableTransferTest : public ::testing::TestWithParam<Case> {
 protected:
  TransferOutcome attempt(const std::string& url) {
    auto opened = PartialFile::open(target, url);
    const auto partial = std::move(opened.file);
    EXPECT_EQ(opened.how, PartialFile::Opened::Held);
    if (!partial) return {};
    TransferRequest request;
    request.url = url;
    request.idleTimeoutSeconds = 1;
    return transferInto(f.app, *partial, f.folder.str(), std::move(request));
  }
  ResumeRecord resumePoint(const std::string& url) {
    auto opened = PartialFile::open(target, url);
    return std::move(opened.file)->resumePointFor(url);
  }

  std::unique_ptr<TestServer> server = std::make_unique<TestServer>();
  QNetworkAccessManager manager;
  NetworkTransfer transfer{manager};
  DownloadFixture f{&transfer};
  const std::string target = f.inFolder("esp-a.mp3");
  const std::filesystem::path partial = partialPathFor(target);
  const std::filesystem::path record = resumeRecordPathFor(target);
};

TEST_P(ResumableTransferTest, ContinuesOnlyTheSameFileAndNeverMixesTwo) {
  const Case& c = GetParam();
  const std::string path = "/a.mp3";
  const std::string url = server->url(path);
  TransferOutcome last;
  std::vector<std::string> ranges, ifRanges;
  for (std::size_t i = 0; i < c.tries.size(); ++i) {
    const Try& t = c.tries[i];
    if (t.status != 0)
      server->serve(path, "busy", t.status);
    else
      server->serveResumable(path, t.length, t.serve);
    if (c.serverGone && i + 1 == c.tries.size()) {
      ranges = server->ranges(path);
      ifRanges = server->ifRanges(path);
      server.reset();
    }
    last = attempt(url);
  }
  if (server) {
    ranges = server->ranges(path);
    ifRanges = server->ifRanges(path);
  }

  EXPECT_EQ(ranges, c.ranges);
  EXPECT_EQ(ifRanges, c.ifRanges);
  if (c.error.empty()) {
    EXPECT_EQ(last.status, TransferOutcome::Status::Done) << last.error;
  } else {
    EXPECT_EQ(last.status, TransferOutcome::Status::Failed);
    EXPECT_THAT(last.error, HasSubstr(c.error));
  }
  switch (c.left) {
    case Left::Whole:
      EXPECT_TRUE(TestServer::holdsGeneratedBody(partial, c.tries.back().length));
      break;
    case Left::FirstBreak: {
      EXPECT_TRUE(TestServer::holdsGeneratedBody(partial, kBreak));
      EXPECT_TRUE(std::filesystem::exists(record));
      const ResumeRecord from = resumePoint(url);
      EXPECT_EQ(from.length, static_cast<std::int64_t>(kBreak));
      EXPECT_EQ(from.validator, "\"v1\"");
      break;
    }
    case Left::Nothing:
      EXPECT_FALSE(std::filesystem::exists(partial));
      EXPECT_FALSE(std::filesystem::exists(record));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Tries, ResumableTransferTest, ::testing::ValuesIn(kCases), testing::NamedCase());

// A body that never ends (a live stream where a broadcast was expected)
// stops at the cap: told in its size, and nothing of it is kept, though
// its server gave a validator.
TEST(ResumableTransferCap, AnEndlessBodyStopsAtTheCapAndNothingIsLeft) {
  constexpr std::int64_t kCap = 3 * kMiB;
  TestServer server;
  server.serveEndless("/live.mp3");
  server.addHeader("/live.mp3", "ETag", "\"live\"");  // resumable, were it not refused
  QNetworkAccessManager manager;
  NetworkTransfer transfer{manager};
  DownloadFixture f{&transfer};
  const std::string target = f.inFolder("esp-a.mp3");
  auto opened = PartialFile::open(target, server.url("/live.mp3"));
  const auto partial = std::move(opened.file);
  ASSERT_EQ(opened.how, PartialFile::Opened::Held);
  TransferRequest request;
  request.url = server.url("/live.mp3");
  // A cap not kept would read for ever: a generous bound ends it.
  request.progress = [&](std::int64_t received, std::int64_t) {
    if (received > 64 * kCap) transfer.cancel();
  };

  const TransferOutcome outcome = transferInto(f.app, *partial, f.folder.str(), std::move(request), kCap);

  EXPECT_EQ(outcome.status, TransferOutcome::Status::Failed);
  EXPECT_EQ(outcome.error, "Ne elsxutas " + server.url("/live.mp3") + ": la elsendo estas pli granda ol 3 MiB.");
  EXPECT_LE(partial->size(), kCap);
  EXPECT_FALSE(std::filesystem::exists(partialPathFor(target)));
  EXPECT_FALSE(std::filesystem::exists(resumeRecordPathFor(target)));
}

// An answer whose Content-Length cannot be read is refused before its body:
// the partial file and the record an earlier try left stay as they were,
// ready for a try that can resume.
TEST(ResumableTransferFraming, ALengthThatCannotBeReadLeavesTheEarlierPartialAsItWas) {
  // The first try gets kBreak bytes of a resumable answer, then the server
  // stalls until the idle time ends it.
  const std::string kept(kBreak, 'y');
  test::RawServer raw(
      {{test::answerHead("HTTP/1.1 200 OK", {"ETag: \"v1\"", "Content-Length: " + std::to_string(kSize)}) + kept}},
      test::RawServer::End::Hold);
  QNetworkAccessManager manager;
  NetworkTransfer transfer{manager};
  DownloadFixture f{&transfer};
  const std::string url = raw.url("/a.mp3");
  const std::string target = f.inFolder("esp-a.mp3");
  const auto tryOnce = [&] {
    auto opened = PartialFile::open(target, url);
    const auto partial = std::move(opened.file);
    EXPECT_EQ(opened.how, PartialFile::Opened::Held);
    TransferRequest request;
    request.url = url;
    request.idleTimeoutSeconds = 1;
    return transferInto(f.app, *partial, f.folder.str(), std::move(request));
  };
  const auto bytesOf = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  ASSERT_EQ(tryOnce().status, TransferOutcome::Status::Failed);
  // Compared whole, never printed: they are megabytes.
  ASSERT_TRUE(bytesOf(partialPathFor(target)) == kept);
  const std::string recordBefore = bytesOf(resumeRecordPathFor(target));
  ASSERT_FALSE(recordBefore.empty());

  raw.setScript({{test::answerHead("HTTP/1.1 200 OK", {"ETag: \"v1\"", "Content-Length: 300000, 300007"}) +
                  std::string(300000, 'x')}});
  const TransferOutcome refused = tryOnce();

  EXPECT_EQ(refused.status, TransferOutcome::Status::Failed);
  EXPECT_EQ(refused.error, "the server's Content-Length header is not one length in bytes, from " + url);
  EXPECT_TRUE(bytesOf(partialPathFor(target)) == kept) << "the partial file changed";
  EXPECT_EQ(bytesOf(resumeRecordPathFor(target)), recordBefore);
}

}  // namespace
}  // namespace zelvarin
