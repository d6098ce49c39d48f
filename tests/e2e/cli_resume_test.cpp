// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/cli_runner.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::TestServer;
using ::testing::HasSubstr;

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kSize = 10 * kMiB;
constexpr std::uint64_t kBreak = 6 * kMiB;  // past the first durable checkpoint at 4 MiB

// One run of `zelvarin-cli get 11 <date>` and how the server answers it.
struct Step {
  enum Action {
    ToTheEnd,    // left to finish
    Signalled,   // sent `signal` once the partial file holds kBreak bytes
    TwoAtOnce,   // a second run of the same broadcast started beside it
    LimitedSize  // under RLIMIT_FSIZE of 2 MiB
  };
  TestServer::Resumable serve;
  Action action = ToTheEnd;
  int signal = 0;
  int exitCode = 0;  // with TwoAtOnce: one run exits 0, the other this
  bool keepsPartial = false;
};

TestServer::Resumable breaking(bool stall) {
  TestServer::Resumable how;
  how.breakAfter = kBreak;
  how.stallAtBreak = stall;
  return how;
}
TestServer::Resumable plain() { return {}; }
TestServer::Resumable with(void (*change)(TestServer::Resumable&)) {
  TestServer::Resumable how;
  change(how);
  return how;
}

struct Case {
  const char* name;
  std::vector<Step> steps = {};
  bool whole = true;        // the broadcast ends up saved, and nothing else is left
  bool resumedLast = true;  // the last request asked for the rest only
  // Bytes sent at most this times the size (0: not checked). A resume sends
  // the rest only, give or take what Qt held unread when the connection
  // broke; starting over would send 1.6 times the size.
  double maxSentFactor = 0;
  int requests = 0;                       // requests for the file (0: not checked)
  std::string error = {};                 // on stderr of the last run
  std::string stem = "2013-03-01-kanto";  // the entry's file name on the page
  std::string hozon = "saved";            // under the home; "   " is blank
  std::string savedIn = "saved";          // folder of the saved file, under the home
  std::string savedName = "vej-2013-03-01-kanto.mp3";
};

const Case kCases[] = {
    {.name = "DropMidBodyThenResume",
     .steps = {{breaking(false), Step::ToTheEnd, 0, 1, true}, {plain()}},
     .maxSentFactor = 1.15,
     .requests = 2},
    {.name = "ServerIgnoresRanges",
     .steps = {{breaking(false), Step::ToTheEnd, 0, 1, true}, {with([](auto& h) { h.honoursRanges = false; })}},
     .requests = 2},
    {.name = "PartFromTheWrongOffset",
     .steps = {{breaking(false), Step::ToTheEnd, 0, 1, true}, {with([](auto& h) { h.offsetError = 1000; })}},
     .resumedLast = false,
     .requests = 3},
    // Bytes in a content coding are not the file: the answer fails before
    // any of it is written, and the partial file waits for the next try.
    {.name = "CodedAnswerLeavesThePartialAsItWas",
     .steps = {{breaking(false), Step::ToTheEnd, 0, 1, true},
               {with([](auto& h) { h.contentEncoding = "gzip"; }), Step::ToTheEnd, 0, 1, true},
               {plain()}},
     .requests = 3},
    {.name = "ChangedETag",
     .steps = {{breaking(false), Step::ToTheEnd, 0, 1, true}, {with([](auto& h) { h.etag = "\"v2\""; })}},
     .requests = 2},
    {.name = "SigintThenResume",
     .steps = {{breaking(true), Step::Signalled, SIGINT, 130, true}, {plain()}},
     .maxSentFactor = 1.15,
     .requests = 2},
    {.name = "SigtermThenResume",
     .steps = {{breaking(true), Step::Signalled, SIGTERM, 143, true}, {plain()}},
     .maxSentFactor = 1.15,
     .requests = 2},
    {.name = "SighupThenResume",
     .steps = {{breaking(true), Step::Signalled, SIGHUP, 129, true}, {plain()}},
     .maxSentFactor = 1.15,
     .requests = 2},
    // Only the data made durable counts: the run again resumes from the
    // last checkpoint before the kill.
    {.name = "SigkillThenRunAgain",
     .steps = {{breaking(true), Step::Signalled, SIGKILL, -1, true}, {plain()}},
     .requests = 2},
    {.name = "TwoDownloadsOfOneTarget",
     .steps = {{plain(), Step::TwoAtOnce, 0, 1}},
     .resumedLast = false,
     .requests = 1,
     .error = " is being downloaded by another ZelVarin"},
    // Saved under a name every part of the program agrees on: the second
    // run finds it saved.
    {.name = "NameWithByteFF",
     .steps = {{plain()}, {plain()}},
     .resumedLast = false,
     .requests = 1,
     .error = "already saved",
     .stem = "2013-03-01-\xFF",
     .savedName = "vej-2013-03-01-_.mp3"},
    {.name = "BlankHozonIsTheOwnFolder",
     .steps = {{plain()}},
     .resumedLast = false,
     .requests = 1,
     .hozon = "   ",
     .savedIn = "Music/ZelVarin"},
    {.name = "WriteFailsMidStream",
     .steps = {{plain(), Step::LimitedSize, 0, 1}},
     .whole = false,
     .resumedLast = false,
     .requests = 1,
     .error = "File too large"},
};

// What is left in a folder, by name.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Waits until the file holds at least `bytes` bytes (at most 30 s).
void waitForSize(const std::filesystem::path& path, std::uint64_t bytes) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::error_code ec;
  while (std::chrono::steady_clock::now() < until) {
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size >= bytes) return;
    QThread::msleep(10);
  }
  ADD_FAILURE() << path << " never reached " << bytes << " bytes";
}

class CliResumeTest : public ::testing::TestWithParam<Case> {
 protected:
  std::string filePath() const {
    std::string served = GetParam().stem;
    // Qt sends a byte that is not UTF-8 as U+FFFD.
    if (const auto ff = served.find('\xFF'); ff != std::string::npos) served.replace(ff, 1, "\xEF\xBF\xBD");
    return "/getfile/0/" + served + ".mp3";
  }

  test::CliRun run(const Step& step, const std::filesystem::path& partial) {
    const QStringList args{QStringLiteral("get"), QStringLiteral("11"), QStringLiteral("2013-03-01")};
    switch (step.action) {
      case Step::ToTheEnd:
        return test::runCli(home, args);
      case Step::Signalled: {
        const auto cli = test::startCli(home, args);
        waitForSize(partial, kBreak);
        ::kill(static_cast<pid_t>(cli->processId()), step.signal);
        return test::finishCli(*cli);
      }
      case Step::TwoAtOnce: {
        server.setDelay(filePath(), std::chrono::milliseconds(1500));
        const auto first = test::startCli(home, args);
        const auto second = test::startCli(home, args);
        test::CliRun a = test::finishCli(*first), b = test::finishCli(*second);
        EXPECT_EQ(std::min(a.exitCode, b.exitCode), 0) << a.errText << b.errText;
        EXPECT_EQ(std::max(a.exitCode, b.exitCode), step.exitCode) << a.errText << b.errText;
        return a.exitCode != 0 ? a : b;
      }
      case Step::LimitedSize:
        return test::finishCli(*test::startCli(home, args, [] {
          const rlimit limit{2 * kMiB, 2 * kMiB};
          ::setrlimit(RLIMIT_FSIZE, &limit);
        }));
    }
    return {};
  }

  TestServer server;
  testing::TempFolder home;
};

TEST_P(CliResumeTest, EndsWithTheWholeBroadcastOrNothingAndNoLeftovers) {
  const Case& c = GetParam();
  const bool blank = c.hozon.find_first_not_of(' ') == std::string::npos;
  test::writeCliSettings(home, blank ? c.hozon : home.str() + "/" + c.hozon, test::allHostsAt(server.hostPort()));
  server.serve("/", "<a href=\"" + server.url("/getfile/0/" + c.stem + ".mp3") + "\">" + c.stem + "</a>\n");
  const std::filesystem::path folder = home.path() / c.savedIn;
  const std::filesystem::path saved = folder / c.savedName;
  const std::filesystem::path partial = folder / (c.savedName + ".zelvarin-part");

  test::CliRun last;
  // The Range header of each request for the file, run by run. Within one
  // run, a request sent again at once with the same range counts once: under
  // load Qt can repeat a request by itself when the connection closes before
  // the answer is read, and each of the program's own tries in a run differs
  // from the one before it (the rest, then the whole file).
  std::vector<std::string> ranges;
  std::size_t seenRanges = 0;
  for (const Step& step : c.steps) {
    server.serveResumable(filePath(), kSize, step.serve);
    last = run(step, partial);
    const std::vector<std::string> all = server.ranges(filePath());
    const auto runStart = all.begin() + static_cast<std::ptrdiff_t>(std::min(seenRanges, all.size()));
    std::unique_copy(runStart, all.end(), std::back_inserter(ranges));
    seenRanges = all.size();
    if (step.action != Step::TwoAtOnce) {
      EXPECT_EQ(last.exitCode, step.exitCode) << last.errText;
    }
    if (step.keepsPartial) {
      EXPECT_TRUE(std::filesystem::exists(partial)) << "the broken download was not kept";
    }
  }

  if (c.whole) {
    EXPECT_TRUE(TestServer::holdsGeneratedBody(saved, kSize)) << last.errText;
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{c.savedName});
  } else {
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{});
  }
  if (!c.error.empty()) {
    EXPECT_THAT(last.errText, HasSubstr(c.error));
  }
  if (c.error == "File too large") {
    EXPECT_THAT(last.errText, HasSubstr(saved.string()));
  }
  if (c.requests > 0) {
    EXPECT_EQ(ranges.size(), static_cast<std::size_t>(c.requests));
  }
  if (!ranges.empty()) {
    EXPECT_EQ(!ranges.back().empty(), c.resumedLast) << ranges.back();
  }
  if (c.maxSentFactor > 0) {
    EXPECT_LE(static_cast<double>(server.bytesSent(filePath())), c.maxSentFactor * static_cast<double>(kSize));
  }
}

INSTANTIATE_TEST_SUITE_P(Downloads, CliResumeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvarin
