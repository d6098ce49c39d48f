// SPDX-License-Identifier: GPL-3.0-or-later
// Syncs twelve feeds from a loopback server that answers conditional
// requests, once to fill each side's cache, then again and again with
// `zelvarin-cli sync` and with gPodder's `gpo update` in turn: prints each
// one's wall and CPU time, its requests, 304s and feed body bytes a run,
// and the ratios pair by pair. Checks nothing.
//
//   bench_second_sync [PAIRS]   (9 unless given)

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "app/hosts.h"
#include "app/station_feeds.h"
#include "app/station_table.h"
#include "fakes/fakes.h"
#include "support/test_server.h"
#include "timed_run.h"

namespace zelvarin::bench {
namespace {

using test::TestServer;

constexpr int kFeeds = 12;
// Item days count down from 28, so this must stay at 28 or below: 20 items give days 28 to 9.
constexpr int kItemsAFeed = 20;

std::string feedPath(int k) { return "/feeds/" + std::to_string(k) + ".rss"; }

// The text depends only on the server's address and `k`, so a feed built again would be byte for
// byte the same. Each guid joins feed and day, as in urn:3:28, which keeps items distinct across
// feeds.
std::string feedText(const TestServer& server, int k) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>Radio " +
                    std::to_string(k) + "</title><link>" + server.url("/") + "</link>\n";
  for (int n = 0; n < kItemsAFeed; ++n) {
    const std::string day = std::to_string(28 - n);
    out += "<item><title>Elsendo " + day + "</title><guid>urn:" + std::to_string(k) + ":" + day +
           "</guid><pubDate>Fri, " + day + " Feb 2025 18:00:00 +0100</pubDate><enclosure url=\"" +
           server.url("/audio/" + std::to_string(k) + "-" + day + ".mp3") +
           "\" length=\"60000\" type=\"audio/mpeg\"/><description>Novajxoj kaj muziko.</description></item>\n";
  }
  return out + "</channel></rss>\n";
}

// What the server answered for the feeds since `from` answers of each.
struct Answers {
  int requests = 0, notModified = 0;
  std::uint64_t bytes = 0;
};

// One server and one temporary home serve both programs. `seen` and `sent` are marks into the
// server's running records, indexed by feed number from 1, hence the extra element at 0.
struct Site {
  TestServer server;
  testing::TempFolder home;
  std::vector<std::string> zelvarinEnv, gpoEnv;
  std::vector<std::size_t> seen = std::vector<std::size_t>(kFeeds + 1, 0);
  std::vector<std::uint64_t> sent = std::vector<std::uint64_t>(kFeeds + 1, 0);

  Site() {
    std::string ini = "[ZELVARIN]\nhozon=" + (home.path() / "saved").string() + "\n[HOSTS]\n";
    // Every known host is pointed at the loopback server.
    for (const HostKeyInfo& info : hostKeyTable()) ini += std::string(info.name) + "=" + server.hostPort() + "\n";
    ini += "[FEEDS]\n";
    for (const StationIndex k : allStations()) {
      const int n = k;
      // Stations 1 to 12 get a feed here, so station 3 reads /feeds/3.rss; the others are turned
      // off so that they add nothing to the sync.
      ini += feedKeyOf(k) + "=" + (n >= 1 && n <= kFeeds ? server.url(feedPath(n)) : std::string("off")) + "\n";
    }
    for (int k = 1; k <= kFeeds; ++k) {
      // The quoted tag and the date stay the same for the whole benchmark, so a client that sends
      // them back can be told that nothing changed.
      server.serveValidated(feedPath(k), feedText(server, k), "\"r" + std::to_string(k) + "\"",
                            "Fri, 28 Feb 2025 17:00:00 GMT");
      // These paths and the 60,000 bytes must match the enclosures written by feedText, or the
      // first sync would ask for files that are not there.
      for (int n = 0; n < kItemsAFeed; ++n)
        server.serveGenerated("/audio/" + std::to_string(k) + "-" + std::to_string(28 - n) + ".mp3", 60'000, true);
    }
    std::filesystem::create_directories(home.path() / "saved");
    home.write("config/zelvarin.ini", ini);
    zelvarinEnv = {"HOME=" + home.str(), "XDG_CONFIG_HOME=" + home.str() + "/config"};
    gpoEnv = {"HOME=" + home.str(), "GPODDER_HOME=" + home.str() + "/gpodder",
              "GPODDER_DOWNLOAD_DIR=" + home.str() + "/gpodder-downloads"};
  }

  // Counts what has been answered since the previous call, then moves the marks, so a second call
  // straight after returns zeros. If a feed had 1 status at the last call and has 2 now, the
  // second being 304, it adds one request and one 304.
  Answers since() {
    Answers out;
    for (int k = 1; k <= kFeeds; ++k) {
      const std::vector<int> statuses = server.statuses(feedPath(k));
      for (std::size_t i = seen[static_cast<std::size_t>(k)]; i < statuses.size(); ++i) {
        ++out.requests;
        out.notModified += statuses[i] == 304;
      }
      seen[static_cast<std::size_t>(k)] = statuses.size();
      const std::uint64_t bytes = server.bytesSent(feedPath(k));
      // bytesSent is a running total, so the earlier total is taken off to leave this run's share.
      out.bytes += bytes - sent[static_cast<std::size_t>(k)];
      sent[static_cast<std::size_t>(k)] = bytes;
    }
    return out;
  }
};

// `a` holds sums over all the runs. The division is whole-number and drops the remainder: 108
// requests over 9 runs print as 12, but 100 would print as 11.
void printAnswers(const char* who, const Answers& a, int runs) {
  std::cout << "    " << who << ": " << a.requests / runs << " requests, " << a.notModified / runs << " of them 304, "
            << a.bytes / static_cast<std::uint64_t>(runs) << " feed body bytes a run\n";
}

int bench(int pairs) {
  Site site;
  std::cout << std::fixed << "a second sync of " << kFeeds << " unchanged feeds against gpo update (" << machineText()
            << "), min / median / max\n";
  // Each side's first sync, not timed: it reads the feeds whole, fills its
  // cache and takes what it takes (zelvarin-cli the newest of each, gpo
  // nothing: it downloads only when told).
  if (!runTimed({ZELVARIN_CLI_PATH, "sync"}, site.zelvarinEnv).ok) {
    std::cerr << "zelvarin-cli sync failed\n";
    return 1;
  }
  for (int k = 1; k <= kFeeds; ++k)
    if (!runTimed({"gpo", "subscribe", site.server.url(feedPath(k))}, site.gpoEnv).ok) {
      std::cerr << "gpo subscribe failed (is gpodder installed?)\n";
      return 1;
    }
  if (!runTimed({"gpo", "update"}, site.gpoEnv).ok) return 1;
  // The result is dropped on purpose: the call moves the marks past the untimed syncs, whose full
  // feed bodies would otherwise be counted in the first timed run.
  site.since();

  Pairs wall, cpu;
  Answers ours, theirs;
  // Runs one side and adds its answers to that side's sum. Both programs ask the same server for
  // the same paths, so the answers must be collected after each run, before the other side starts,
  // or they would be credited to the wrong one.
  const auto timed = [&site](bool zelvarin, Answers& sum) {
    const TimedRun run =
        zelvarin ? runTimed({ZELVARIN_CLI_PATH, "sync"}, site.zelvarinEnv) : runTimed({"gpo", "update"}, site.gpoEnv);
    if (!run.ok) std::cerr << (zelvarin ? "zelvarin-cli sync" : "gpo update") << " failed\n";
    const Answers a = site.since();
    sum.requests += a.requests;
    sum.notModified += a.notModified;
    sum.bytes += a.bytes;
    return run;
  };
  for (int round = 0; round < pairs; ++round) {
    // Each side first in every other pair.
    TimedRun zelvarin, gpo;
    if (round % 2 == 0) {
      zelvarin = timed(true, ours);
      gpo = timed(false, theirs);
    } else {
      gpo = timed(false, theirs);
      zelvarin = timed(true, ours);
    }
    // The failure has already been printed by `timed`. Stopping before the adds keeps half-failed
    // pairs out of the ratios.
    if (!zelvarin.ok || !gpo.ok) return 1;
    wall.add(zelvarin.wallSeconds, gpo.wallSeconds);
    cpu.add(zelvarin.cpuSeconds, gpo.cpuSeconds);
  }
  std::cout << "  " << pairs << " pairs:\n"
            << "    wall s  zelvarin-cli sync " << spreadText(wall.ours(), 3) << "   gpo update "
            << spreadText(wall.yardstick(), 3) << "\n"
            << "    ratio   " << spreadText(wall.ratio(), 3) << "\n"
            << "    CPU s   zelvarin-cli sync " << spreadText(cpu.ours(), 3) << "   gpo update "
            << spreadText(cpu.yardstick(), 3) << "\n"
            << "    ratio   " << spreadText(cpu.ratio(), 3) << "\n";
  printAnswers("zelvarin-cli sync", ours, pairs);
  printAnswers("gpo update", theirs, pairs);
  return 0;
}

}  // namespace
}  // namespace zelvarin::bench

int main(int argc, char** argv) { return zelvarin::bench::bench(argc > 1 ? std::atoi(argv[1]) : 9); }
