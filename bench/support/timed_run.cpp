// SPDX-License-Identifier: GPL-3.0-or-later
#include "timed_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// Measures a command by running it under /usr/bin/time, and condenses series of figures into min,
// median and max. runTimed starts it through spawnQuietly, reaps it, then joins two sources: the
// usage wait4 returns for processor time, and time's report file for peak memory and page faults.
// Pairs keeps three vectors in step, one element per add; spreadOf sorts a copy, so the pairs stay
// in order.
extern char** environ;

namespace zelvarin::bench {

pid_t spawnQuietly(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv, int outFd) {
  std::vector<char*> args;
  for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // extraEnv goes first, so that a lookup stopping at the first match prefers it to an inherited
  // variable of the same name.
  std::vector<std::string> envText(extraEnv);
  for (char** e = environ; *e; ++e) envText.emplace_back(*e);
  // Pointers are taken only once envText is complete: growing it could move the strings and leave
  // earlier pointers dangling.
  std::vector<char*> env;
  for (std::string& e : envText) env.push_back(e.data());
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 3);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

TimedRun runTimed(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv) {
  const std::filesystem::path report =
      std::filesystem::temp_directory_path() / ("zelvarin_bench_time_" + std::to_string(getpid()));
  std::vector<std::string> argv = {"/usr/bin/time", "-f", "%M %R", "-o", report.string()};
  argv.insert(argv.end(), command.begin(), command.end());
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = spawnQuietly(argv, extraEnv);
  // A valid id means that time started, not the command: a command that cannot be run shows as a
  // non-zero exit of time.
  if (pid < 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {};
  TimedRun run;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // time's own account to the microsecond, its child included; time itself
  // takes well under a millisecond of it. Its %U and %S are to 10 ms.
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  // time writes "Command exited with non-zero status N" first when it did not.
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    double kibibytes = 0;
    long faults = 0;
    // "20480 512" gives 20 MiB and 512 faults; a line that starts with a word fails the first
    // extraction and is passed over.
    if (fields >> kibibytes >> faults) {
      run.peakMebibytes = kibibytes / 1024.0;
      run.minorFaults = faults;
    }
  }
  std::filesystem::remove(report);
  return run;
}

Spread spreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // {4, 1, 3, 2} is sorted to 1, 2, 3, 4, so its median is (2 + 3) / 2 = 2.5.
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {values.front(), median, values.back()};
}

std::string spreadText(const Spread& spread, int precision) {
  char text[96];
  std::snprintf(text, sizeof text, "%.*f / %.*f / %.*f", precision, spread.min, precision, spread.median, precision,
                spread.max);
  return text;
}

void Pairs::add(double ours, double yardstick) {
  ours_.push_back(ours);
  yardstick_.push_back(yardstick);
  // 30 against 20 gives 1.5; a yardstick of zero or less enters 0, which avoids the division and
  // keeps the vectors equally long.
  ratios_.push_back(yardstick > 0 ? ours / yardstick : 0);
}

int Pairs::ratiosWithin(double aim) const {
  return static_cast<int>(std::count_if(ratios_.begin(), ratios_.end(), [aim](double r) { return r <= aim; }));
}

std::string machineText() {
  // Stays 0 when the file cannot be read; its first field is the one-minute average.
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  char text[64];
  std::snprintf(text, sizeof text, "%u cores, load %.1f", std::thread::hardware_concurrency(), load);
  return text;
}

}  // namespace zelvarin::bench
