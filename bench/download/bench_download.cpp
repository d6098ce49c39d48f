// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads a broadcast from a loopback server with `zelvarin-cli get` (a
// listing pass, then the download) and with `curl -o`, in turn, and prints
// each one's figures and the ratio pair by pair: 256 MiB at full speed (the
// wall time), and 64 MiB sent at 20 MB/s (the CPU per MB, start-up and
// listing pass included). Then breaks one download at half and resumes it,
// and prints the bytes sent in all against the file's size. Checks nothing.
//
//   bench_download [PAIRS]   (pairs at full speed, 10 unless given; 5 at 20 MB/s)

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "app/hosts.h"
#include "fakes/fakes.h"
#include "support/test_server.h"
#include "timed_run.h"

namespace zelvarin::bench {
namespace {

using test::TestServer;

constexpr std::uint64_t kSize = 256ull * 1024 * 1024;
constexpr std::uint64_t kSlowSize = 64ull * 1024 * 1024;
// 60,000 bytes every 3 ms: 20 MB/s at most.
constexpr std::size_t kSlowPiece = 60'000;
constexpr std::chrono::milliseconds kSlowPause{3};
constexpr int kSlowPairs = 5;
constexpr double kAimRatio = 0.6;
constexpr double kAimCpuRatio = 1.0;
constexpr double kAimMebibytes = 24;
constexpr double kAimResumeFactor = 1.05;

bool whole(const std::filesystem::path& path, std::uint64_t size) {
  std::error_code ec;
  return std::filesystem::file_size(path, ec) == size && !ec;
}

struct Site {
  TestServer server;
  testing::TempFolder home;
  const std::string mp3Path = "/getfile/0/granda.mp3";
  std::filesystem::path savedFile = home.path() / "saved" / "vej-granda.mp3";
  std::filesystem::path curlFile = home.path() / "curl.mp3";
  std::vector<std::string> env;

  Site() {
    server.serve("/", "<a href=\"" + server.url(mp3Path) + "\">granda</a>\n");
    // zelvarin-cli makes only its own default folder.
    std::filesystem::create_directories(home.path() / "saved");
    std::string ini = "[ZELVARIN]\nhozon=" + (home.path() / "saved").string() + "\n[HOSTS]\n";
    for (const HostKeyInfo& info : hostKeyTable()) ini += std::string(info.name) + "=" + server.hostPort() + "\n";
    home.write("config/zelvarin.ini", ini);
    env = {"HOME=" + home.str(), "XDG_CONFIG_HOME=" + home.str() + "/config"};
  }

  TimedRun get() {
    std::filesystem::remove(savedFile);
    return runTimed({ZELVARIN_CLI_PATH, "get", "11", "granda"}, env);
  }
  TimedRun curl() {
    std::filesystem::remove(curlFile);
    return runTimed({"curl", "-s", "-o", curlFile.string(), server.url(mp3Path)});
  }

  // Pairs of runs, each side first in every other pair; false when one
  // failed or left the file short.
  bool pairs(int count, std::uint64_t size, Pairs& wall, Pairs& cpu, Pairs& peak) {
    for (int round = 0; round < count; ++round) {
      TimedRun ours, yardstick;
      if (round % 2 == 0) {
        ours = get();
        yardstick = curl();
      } else {
        yardstick = curl();
        ours = get();
      }
      if (!ours.ok || !whole(savedFile, size)) {
        std::cerr << "zelvarin-cli get failed\n";
        return false;
      }
      if (!yardstick.ok || !whole(curlFile, size)) {
        std::cerr << "curl failed (is it installed?)\n";
        return false;
      }
      wall.add(ours.wallSeconds, yardstick.wallSeconds);
      cpu.add(ours.cpuSeconds, yardstick.cpuSeconds);
      peak.add(ours.peakMebibytes, yardstick.peakMebibytes);
    }
    return true;
  }
};

int bench(int fullPairs) {
  Site site;
  std::cout << std::fixed << "downloads against curl -o (" << machineText() << "), min / median / max\n";

  site.server.serveGenerated(site.mp3Path, kSize, true);
  Pairs wall, cpu, peak;
  if (!site.pairs(fullPairs, kSize, wall, cpu, peak)) return 1;
  const TimedRun listing = runTimed({ZELVARIN_CLI_PATH, "list"}, site.env);
  std::cout << "  " << kSize / (1024 * 1024) << " MiB at full speed, " << fullPairs << " pairs:\n"
            << "    wall s    zelvarin " << spreadText(wall.ours(), 3) << "   curl " << spreadText(wall.yardstick(), 3)
            << "   (the listing pass alone: " << std::setprecision(3) << listing.wallSeconds << ")\n"
            << "    ratio     " << spreadText(wall.ratio(), 2) << " (aim <= " << std::setprecision(1) << kAimRatio
            << " in 9 of 10: " << wall.ratiosWithin(kAimRatio) << " of " << wall.count() << ")\n"
            << "    peak MiB  zelvarin " << spreadText(peak.ours(), 1) << "   curl " << spreadText(peak.yardstick(), 1)
            << " (aim <= " << std::setprecision(0) << kAimMebibytes << ": "
            << (peak.ours().max <= kAimMebibytes ? "met" : "missed") << ")\n";

  site.server.serveTrickle(site.mp3Path, kSlowSize, kSlowPiece, kSlowPause);
  Pairs slowWall, slowCpu, slowPeak;
  if (!site.pairs(kSlowPairs, kSlowSize, slowWall, slowCpu, slowPeak)) return 1;
  const double mb = static_cast<double>(kSlowSize) / 1e6;
  Pairs perMb;
  for (int i = 0; i < slowCpu.count(); ++i)
    perMb.add(slowCpu.oursAt(i) * 1000 / mb, slowCpu.yardstickAt(i) * 1000 / mb);
  std::cout << "  " << kSlowSize / (1024 * 1024) << " MiB at 20 MB/s, " << kSlowPairs << " pairs:\n"
            << "    wall s    zelvarin " << spreadText(slowWall.ours(), 2) << "   curl "
            << spreadText(slowWall.yardstick(), 2) << "\n"
            << "    CPU ms/MB zelvarin " << spreadText(perMb.ours(), 2) << "   curl "
            << spreadText(perMb.yardstick(), 2) << "\n    ratio     " << spreadText(perMb.ratio(), 2)
            << " (aim <= " << std::setprecision(1) << kAimCpuRatio << ": median "
            << (perMb.ratio().median <= kAimCpuRatio ? "met" : "missed") << ")\n";

  // Broken at half, then resumed.
  TestServer::Resumable breaking;
  breaking.breakAfter = kSize / 2;
  site.server.serveResumable(site.mp3Path, kSize, breaking);
  const bool broke = !site.get().ok;
  site.server.serveResumable(site.mp3Path, kSize, {});
  const TimedRun resumed = runTimed({ZELVARIN_CLI_PATH, "get", "11", "granda"}, site.env);
  if (!broke || !resumed.ok || !whole(site.savedFile, kSize)) {
    std::cerr << "the broken download was not resumed whole\n";
    return 1;
  }
  const double factor = static_cast<double>(site.server.bytesSent(site.mp3Path)) / static_cast<double>(kSize);
  std::cout << std::setprecision(3) << "  broken at half and resumed: " << factor
            << " x the size sent (aim <= " << kAimResumeFactor << ": "
            << (factor <= kAimResumeFactor ? "met" : "missed") << ")\n";
  return 0;
}

}  // namespace
}  // namespace zelvarin::bench

int main(int argc, char** argv) { return zelvarin::bench::bench(argc > 1 ? std::atoi(argv[1]) : 10); }
