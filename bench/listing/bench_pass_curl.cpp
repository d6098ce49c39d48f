// SPDX-License-Identifier: GPL-3.0-or-later
// Runs `zelvarin-cli list` and `curl -Z --parallel-immediate` in turn over
// the same 21 pages from loopback servers, for small pages and for pages of
// 1, 4 and 16 MiB full of MP3 links, and prints each one's wall time, CPU,
// peak memory and page faults, and the ratio pair by pair. Checks nothing.
//
//   bench_pass_curl [ROUNDS]   (pairs per size, 5 unless given)

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "big_page.h"
#include "page_hosts.h"
#include "timed_run.h"

namespace zelvarin::bench {
namespace {

constexpr double kAimRatio = 1.3;
constexpr double kAimSmallRatio = 1.1;

struct Case {
  const char* name;
  std::size_t bytes;  // 0: a small page
  double aim;
};

int bench(int rounds) {
  const Case cases[] = {{"small pages", 0, kAimSmallRatio},
                        {"1 MiB pages", 1u << 20, kAimRatio},
                        {"4 MiB pages", 4u << 20, kAimRatio},
                        {"16 MiB pages", 16u << 20, kAimRatio}};
  std::cout << "listing pass against curl -Z --parallel-immediate, " << rounds << " pairs per size (" << machineText()
            << ")\n";
  for (const Case& c : cases) {
    PageHosts site;
    // One link per 400 bytes, as on the link walk's page.
    const std::string page = c.bytes ? bigPage(c.bytes, static_cast<int>(c.bytes / 400))
                                     : std::string("<html><body>nothing new</body></html>");
    for (const auto& [server, path] : site.paths) server->serveUncompressed(path, page);
    testing::TempFolder home;
    const std::vector<std::string> env = site.cliEnvironment(home);
    std::vector<std::string> curl = {"curl", "-s", "-Z", "--parallel-immediate"};
    for (const std::string& url : site.pages) {
      curl.insert(curl.end(), {"-o", "/dev/null"});
      curl.push_back(url);
    }
    const std::vector<std::string> ours = {ZELVARIN_CLI_PATH, "list"};

    Pairs wall, cpu, peak, faults;
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
      // Each goes first in every other pair.
      TimedRun a, b;
      if (round % 2 == 0) {
        a = runTimed(ours, env);
        b = runTimed(curl);
      } else {
        b = runTimed(curl);
        a = runTimed(ours, env);
      }
      if (!b.ok) {
        std::cerr << "curl failed (is it installed?)\n";
        return 1;
      }
      if (!a.ok) ++failed;
      wall.add(a.wallSeconds * 1000, b.wallSeconds * 1000);
      cpu.add(a.cpuSeconds * 1000, b.cpuSeconds * 1000);
      peak.add(a.peakMebibytes, b.peakMebibytes);
      faults.add(static_cast<double>(a.minorFaults), static_cast<double>(b.minorFaults));
    }
    std::cout << std::fixed << "  " << c.name << " (" << site.pages.size() << " pages, " << page.size()
              << " bytes each), min / median / max:\n"
              << "    wall ms   zelvarin " << spreadText(wall.ours(), 1) << "   curl "
              << spreadText(wall.yardstick(), 1) << "\n    ratio     " << spreadText(wall.ratio(), 2)
              << " (aim <= " << std::setprecision(1) << c.aim << ": median "
              << (wall.ratio().median <= c.aim ? "met" : "missed") << ")\n"
              << "    cpu ms    zelvarin " << spreadText(cpu.ours(), 1) << "   curl " << spreadText(cpu.yardstick(), 1)
              << "\n    peak MiB  zelvarin " << spreadText(peak.ours(), 1) << "   curl "
              << spreadText(peak.yardstick(), 1) << "\n    faults    zelvarin " << spreadText(faults.ours(), 0)
              << "   curl " << spreadText(faults.yardstick(), 0) << "\n";
    // A pass that lists nothing ends with status 1, as on the small pages.
    if (failed) std::cout << "    zelvarin-cli list ended with a status other than 0 in " << failed << " runs\n";
  }
  return 0;
}

}  // namespace
}  // namespace zelvarin::bench

int main(int argc, char** argv) { return zelvarin::bench::bench(argc > 1 ? std::atoi(argv[1]) : 5); }
