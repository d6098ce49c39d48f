// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fakes/fakes.h"

namespace zelvarin::test {

// How long a run may take before it counts as hung.
inline constexpr std::chrono::milliseconds kCliWait{60000};

// What one run of zelvarin-cli left behind.
struct CliRun {
  int exitCode = -1;             // -1 when a signal ended it or it did not end in time
  int signal = 0;                // the signal that ended it, 0 when it exited
  std::vector<std::string> out;  // stdout, by line
  std::vector<std::string> err;  // stderr, by line
  std::string errText;           // stderr as it came, for failure messages
};

// Host key -> host or host:port: the HOSTS section of a settings file.
using HostOverrides = std::map<std::string, std::string>;

// Every host key aimed at `hostPort`.
HostOverrides allHostsAt(const std::string& hostPort);

// Writes `home`/config/zelvarin.ini with the download folder and the hosts,
// and makes the download folder (when it is a full path), as a user's own
// folder is there.
void writeCliSettings(const testing::TempFolder& home, const std::string& downloadFolder, const HostOverrides& hosts);

// The environment of the programs run here: the tests' own, with HOME =
// `home`, the settings under `home`/config and no XDG_CACHE_HOME or
// XDG_STATE_HOME (so the cache folder is `home`/.cache, the state folder
// `home`/.local/state).
QProcessEnvironment homeAt(const testing::TempFolder& home);

// zelvarin-cli with `args` in the environment `env`, started and left
// running; finishCli waits for it.
std::unique_ptr<QProcess> startCliWith(const QProcessEnvironment& env, const QStringList& args);

// Runs zelvarin-cli with `args` in a home of its own (HOME = `home`, its
// settings under `home`/config) and waits for it to end.
CliRun runCli(const testing::TempFolder& home, const QStringList& args, std::chrono::milliseconds wait = kCliWait);

// The same as an unprivileged user (uid and gid 65534, no groups, through
// setpriv) when the tests run as root, as CI does, so that file permissions
// count; as the tests' own user otherwise. The home must be open to that
// user.
CliRun runCliUnprivileged(const testing::TempFolder& home, const QStringList& args);

// The same, started and left running; `inChild` runs in the child before
// the program starts (limits, signal dispositions). finishCli waits for it.
std::unique_ptr<QProcess> startCli(const testing::TempFolder& home, const QStringList& args,
                                   std::function<void()> inChild = {});
CliRun finishCli(QProcess& cli, std::chrono::milliseconds wait = kCliWait);

// The same, with stdout written into `stdoutFile` (such as /dev/full).
CliRun runCliInto(const testing::TempFolder& home, const QStringList& args, const QString& stdoutFile);

// The same, with stdout a pipe whose reading end is closed, as `| head -1`
// leaves it once head has ended; SIGPIPE ignored when `sigpipeIgnored` (as
// some parents start their children), else at its default (as a shell does).
CliRun runCliIntoClosedPipe(const testing::TempFolder& home, const QStringList& args, bool sigpipeIgnored);

// The window program on the offscreen platform in the same home, with a
// runtime folder (and so a single-instance lock) of its own there; `inChild`
// as for startCli. finishCli waits for it.
std::unique_ptr<QProcess> startWindowProgram(const testing::TempFolder& home, std::function<void()> inChild = {});

// The window program with `args` where no display can be reached: no
// DISPLAY or WAYLAND_DISPLAY, and the xcb platform, which would abort at
// once if a window were made.
CliRun runWindowProgramWithoutDisplay(const testing::TempFolder& home, const QStringList& args);

// The tab-separated fields of one line zelvarin-cli printed.
std::vector<std::string> tabFields(const std::string& line);

}  // namespace zelvarin::test
