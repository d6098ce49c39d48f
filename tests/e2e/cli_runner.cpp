// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/cli_runner.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "app/hosts.h"

namespace zelvarin::test {
namespace {

// The text after the last newline counts as a line only if it isn't empty: "a\n\nb" and "a\n\nb\n"
// both give "a", "", "b", and empty output gives no lines at all.
std::vector<std::string> linesOf(const QByteArray& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

HostOverrides allHostsAt(const std::string& hostPort) {
  HostOverrides hosts;
  // Each name in the table gets an entry, so a test that replaces a few entries afterwards leaves
  // the rest at this address.
  for (const HostKeyInfo& info : hostKeyTable()) hosts[std::string(info.name)] = hostPort;
  return hosts;
}

void writeCliSettings(const testing::TempFolder& home, const std::string& downloadFolder, const HostOverrides& hosts) {
  // A blank or relative folder goes into the settings as it stands and is not created here.
  if (std::filesystem::path(downloadFolder).is_absolute()) std::filesystem::create_directories(downloadFolder);
  std::string ini = "[ZELVARIN]\nhozon=" + downloadFolder + "\n[HOSTS]\n";
  for (const auto& [key, host] : hosts) ini += key + "=" + host + "\n";
  // This path has to match the XDG_CONFIG_HOME that homeAt sets.
  home.write("config/zelvarin.ini", ini);
}

QProcessEnvironment homeAt(const testing::TempFolder& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), QString::fromStdString(home.str()));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home.str() + "/config"));
  // With these two unset, the XDG defaults fall back to folders under HOME, which is the test's
  // own.
  env.remove(QStringLiteral("XDG_CACHE_HOME"));
  env.remove(QStringLiteral("XDG_STATE_HOME"));
  return env;
}

namespace {

// Everything is set before start(), since it applies to the launch. `inChild` runs in the forked
// child just before exec. start() doesn't wait, so a program that cannot be launched shows up as a
// failed wait in finishCli.
std::unique_ptr<QProcess> startProgram(const QString& program, const QProcessEnvironment& env, const QStringList& args,
                                       const QString& stdoutFile = {}, std::function<void()> inChild = {}) {
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(env);
  if (!stdoutFile.isEmpty()) process->setStandardOutputFile(stdoutFile);
  if (inChild) process->setChildProcessModifier(std::move(inChild));
  process->start(program, args);
  return process;
}

}  // namespace

CliRun finishCli(QProcess& process, std::chrono::milliseconds wait) {
  const bool ended = process.waitForFinished(static_cast<int>(wait.count()));
  EXPECT_TRUE(ended) << process.program().toStdString() << " did not end within " << wait.count() << " ms";
  if (!ended) {
    // The second wait reaps the killed process, so its remaining output can be read below.
    process.kill();
    process.waitForFinished();
  }
  // Reading drains the buffer, so the bytes are kept for both the lines and the whole text.
  const QByteArray err = process.readAllStandardError();
  const bool normal = ended && process.exitStatus() == QProcess::NormalExit;
  // After a crash QProcess gives the signal as the exit code.
  const int signal = ended && !normal ? process.exitCode() : 0;
  // exitCode is -1 for any end but a normal exit. A run ended by SIGKILL from outside gives -1
  // with signal 9; one killed above for overrunning gives -1 with signal 0.
  return CliRun{normal ? process.exitCode() : -1, signal, linesOf(process.readAllStandardOutput()), linesOf(err),
                err.toStdString()};
}

namespace {
CliRun runProgram(const QString& program, const QProcessEnvironment& env, const QStringList& args,
                  const QString& stdoutFile = {}, std::chrono::milliseconds wait = kCliWait) {
  // The temporary pointer lives until the full expression ends, so the process outlasts the wait.
  return finishCli(*startProgram(program, env, args, stdoutFile), wait);
}
}  // namespace

std::unique_ptr<QProcess> startCliWith(const QProcessEnvironment& env, const QStringList& args) {
  return startProgram(QStringLiteral(ZELVARIN_CLI_PATH), env, args);
}

std::unique_ptr<QProcess> startCli(const testing::TempFolder& home, const QStringList& args,
                                   std::function<void()> inChild) {
  return startProgram(QStringLiteral(ZELVARIN_CLI_PATH), homeAt(home), args, {}, std::move(inChild));
}

CliRun runCli(const testing::TempFolder& home, const QStringList& args, std::chrono::milliseconds wait) {
  return runProgram(QStringLiteral(ZELVARIN_CLI_PATH), homeAt(home), args, {}, wait);
}

CliRun runCliUnprivileged(const testing::TempFolder& home, const QStringList& args) {
  // Root passes file permission checks, so a test that relies on them needs another user. setpriv
  // changes the ids and then execs the program, whose exit status is therefore the one seen.
  if (::geteuid() != 0) return runCli(home, args);
  const QStringList asNobody{QStringLiteral("--reuid"),        QStringLiteral("65534"),
                             QStringLiteral("--regid"),        QStringLiteral("65534"),
                             QStringLiteral("--clear-groups"), QStringLiteral(ZELVARIN_CLI_PATH)};
  return runProgram(QStringLiteral("setpriv"), homeAt(home), asNobody + args);
}

// Standard output goes to the file, so `out` in the result stays empty.
CliRun runCliInto(const testing::TempFolder& home, const QStringList& args, const QString& stdoutFile) {
  return runProgram(QStringLiteral(ZELVARIN_CLI_PATH), homeAt(home), args, stdoutFile);
}

CliRun runCliIntoClosedPipe(const testing::TempFolder& home, const QStringList& args, bool sigpipeIgnored) {
  // In the child, between fork and exec: only async-signal-safe calls.
  auto process = startCli(home, args, [sigpipeIgnored] {
    // The pipe is made in the child so that no other process holds its read end. Once that is
    // closed, a write to stdout raises SIGPIPE, or fails with EPIPE if the signal is ignored; an
    // ignored signal stays ignored across exec.
    int ends[2];
    // _exit skips the exit handlers copied from the test program.
    if (::pipe(ends) != 0) ::_exit(125);
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
    ::signal(SIGPIPE, sigpipeIgnored ? SIG_IGN : SIG_DFL);
  });
  return finishCli(*process);
}

std::unique_ptr<QProcess> startWindowProgram(const testing::TempFolder& home, std::function<void()> inChild) {
  std::filesystem::create_directories(home.path() / "runtime");
  // The XDG rules want the runtime folder open to its owner alone; this replaces whatever mode the
  // umask gave.
  std::filesystem::permissions(home.path() / "runtime", std::filesystem::perms::owner_all);
  QProcessEnvironment env = homeAt(home);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home.str() + "/runtime"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return startProgram(QStringLiteral(ZELVARIN_PATH), env, {}, {}, std::move(inChild));
}

CliRun runWindowProgramWithoutDisplay(const testing::TempFolder& home, const QStringList& args) {
  QProcessEnvironment env = homeAt(home);
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // Naming xcb also overrides a platform inherited from the environment, such as offscreen, which
  // would start without a display.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  return runProgram(QStringLiteral(ZELVARIN_PATH), env, args);
}

std::vector<std::string> tabFields(const std::string& line) {
  // Starting with one field makes n tabs give n + 1 fields, empty ones included: "3\t\tx" gives
  // "3", "", "x", and an empty line gives one empty field.
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '\t')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

}  // namespace zelvarin::test
