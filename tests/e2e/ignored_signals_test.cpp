// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QThread>

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>

#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "support/case_names.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::CliRun;
using test::TestServer;
using ::testing::ElementsAre;

// Whether process `pid` ignores (SigIgn) or catches (SigCgt) `signal`, as
// the kernel tells it in /proc/PID/status.
bool hasInMask(qint64 pid, const std::string& mask, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with(mask + ":"))
      return (std::stoull(line.substr(mask.size() + 1), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// Waits (at most 30 s) until the program has its stop handlers in place:
// it catches SIGTERM, which neither program leaves alone.
void waitForHandlers(QProcess& process) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!hasInMask(process.processId(), "SigCgt", SIGTERM) && std::chrono::steady_clock::now() < until)
    QThread::msleep(10);
  ASSERT_TRUE(hasInMask(process.processId(), "SigCgt", SIGTERM)) << "no handler for SIGTERM within 30 s";
}

// Sends `signal` to the program while it runs. QProcess forgets the id of
// a program that ended, and a kill of id 0 would reach the tests' own
// process group.
void sendSignal(QProcess& process, int signal) {
  const qint64 pid = process.processId();
  ASSERT_TRUE(process.state() != QProcess::NotRunning && pid > 0) << "the program is not running";
  ::kill(static_cast<pid_t>(pid), signal);
}

struct SignalCase {
  const char* name;
  int signal;
  bool ignoredAtStart;  // by the parent, as nohup ignores SIGHUP
  int exitCode;         // of a listing that gets the signal half-way
};

class IgnoredSignalTest : public ::testing::TestWithParam<SignalCase> {
 protected:
  TestServer server;
  testing::TempFolder home;
};

// A pass waits for a slow page when the signal comes: an ignored one
// leaves it to end as it would have, any other stops it.
TEST_P(IgnoredSignalTest, ZelvarinCliIgnoresOnlyWhatWasIgnoredAtStart) {
  server.serve("/", "<a href=\"http://b.test/dulingve/falamundo-2013-02-24.mp3\">audu</a>\n");
  server.setDelay("/", std::chrono::milliseconds(1500));
  test::HostOverrides hosts = test::allHostsAt(TestServer().hostPort());  // refused at once
  hosts["boanova-site"] = server.hostPort();
  test::writeCliSettings(home, home.str() + "/saved", hosts);
  const int signal = GetParam().signal;
  const bool ignored = GetParam().ignoredAtStart;
  const auto cli = test::startCli(home, {"list"}, [signal, ignored] { ::signal(signal, ignored ? SIG_IGN : SIG_DFL); });
  waitForHandlers(*cli);
  EXPECT_EQ(hasInMask(cli->processId(), "SigIgn", signal), ignored);
  sendSignal(*cli, signal);
  const CliRun run = test::finishCli(*cli);
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.errText;
  if (ignored) {
    EXPECT_THAT(run.out, ElementsAre("3\t0\t2013-02-24\thttp://b.test/dulingve/falamundo-2013-02-24.mp3"));
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredSignalTest,
                         ::testing::Values(SignalCase{"hangupIgnored", SIGHUP, true, 0},
                                           SignalCase{"hangup", SIGHUP, false, 128 + SIGHUP},
                                           SignalCase{"interruptIgnored", SIGINT, true, 0},
                                           SignalCase{"interrupt", SIGINT, false, 128 + SIGINT}),
                         testing::NamedCase());

class WindowHangupTest : public ::testing::TestWithParam<bool> {
 protected:
  testing::TempFolder home;
};

// The window catches SIGHUP (a logout) unless it was ignored at start: then
// a hangup leaves it running, and SIGTERM still ends it as closing it does.
TEST_P(WindowHangupTest, AHangupIgnoredAtStartLeavesTheWindowRunning) {
  const bool ignored = GetParam();
  const auto window = test::startWindowProgram(home, [ignored] { ::signal(SIGHUP, ignored ? SIG_IGN : SIG_DFL); });
  waitForHandlers(*window);
  EXPECT_EQ(hasInMask(window->processId(), "SigIgn", SIGHUP), ignored);
  sendSignal(*window, SIGHUP);
  if (ignored) {
    EXPECT_FALSE(window->waitForFinished(500)) << "a hangup ignored at start ended the window";
    sendSignal(*window, SIGTERM);
  }
  const CliRun run = test::finishCli(*window);
  EXPECT_EQ(run.exitCode, ignored ? 128 + SIGTERM : 128 + SIGHUP) << run.errText;
}

INSTANTIATE_TEST_SUITE_P(Start, WindowHangupTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "hangupIgnored" : "hangup"; });

}  // namespace
}  // namespace zelvarin
