// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a program under /usr/bin/time -f and reads back what it measured of
// the process itself; sums up series of such figures, pair by pair.

#include <sys/types.h>

#include <string>
#include <vector>

namespace zelvarin::bench {

struct TimedRun {
  bool ok = false;           // started, and exited with status 0
  double wallSeconds = 0;    // from the spawn to the reaping, by the benchmark's clock
  double cpuSeconds = 0;     // user + system of the program (and of time, well under 1 ms)
  double peakMebibytes = 0;  // its maximum resident set
  long minorFaults = 0;
};

// Starts `command` with `extraEnv` added to the environment, its standard
// output and error to /dev/null and `outFd`, when given, as its descriptor 3.
// The child's id, or -1 when it could not be started.
pid_t spawnQuietly(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv, int outFd = -1);

// Runs `command` with `extraEnv` added to the environment, its standard
// output and error to /dev/null.
TimedRun runTimed(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv = {});

struct Spread {
  double min = 0, median = 0, max = 0;
};
Spread spreadOf(std::vector<double> values);
// "min / median / max" with `precision` decimals.
std::string spreadText(const Spread& spread, int precision);

// The figure of ZelVarin and of its yardstick from runs taken in turn, so
// that each ratio compares two runs under the same load.
class Pairs {
 public:
  void add(double ours, double yardstick);
  int count() const { return static_cast<int>(ours_.size()); }
  Spread ours() const { return spreadOf(ours_); }
  Spread yardstick() const { return spreadOf(yardstick_); }
  Spread ratio() const { return spreadOf(ratios_); }
  double oursAt(int i) const { return ours_.at(static_cast<std::size_t>(i)); }
  double yardstickAt(int i) const { return yardstick_.at(static_cast<std::size_t>(i)); }
  // How many ratios are at or under `aim`.
  int ratiosWithin(double aim) const;

 private:
  std::vector<double> ours_, yardstick_, ratios_;
};

// The machine's processors and its load, for beside every figure.
std::string machineText();

}  // namespace zelvarin::bench
