// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the listing pass against loopback servers that delay every page,
// beside the same pages fetched one after another, its memory over pages of
// the largest size, over a feed that is an XML bomb and over one of deeply
// nested elements, and the link walk over a large page. Prints the figures;
// checks nothing.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include "app/app_context.h"
#include "big_page.h"
#include "fakes/fakes.h"
#include "listing/listing_command.h"
#include "page_hosts.h"
#include "platform/network_page_source.h"
#include "platform/network_transfer.h"
#include "settings/feed_settings.h"
#include "stations/link_walk.h"
#include "stations/listers.h"
#include "support/test_server.h"
#include "timed_run.h"

namespace zelvarin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kDelay{200};

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void benchPass() {
  // Every page is delayed.
  SharedState state;
  bench::PageHosts site;
  state.hosts = site.hosts;
  const std::vector<std::string>& pages = site.pages;
  const auto& servers = site.servers;
  for (const auto& [server, path] : site.paths) {
    server->serve(path, "<html><body>nothing new</body></html>");
    server->setDelay(path, kDelay);
  }

  QNetworkAccessManager network;
  NetworkPageSource source(network);
  NetworkTransfer transfer(network);
  testing::MemorySettingsStore store;
  Settings settings(store);
  testing::FakeDesktop desktop;
  testing::FakePrompter prompter;
  testing::FakeDisk disk;
  testing::FakeClock clock;
  AppContext app{state, settings, source, transfer, desktop, prompter, disk, clock};
  testing::FakeMainView view;

  const auto passStart = Clock::now();
  runListingCommand(app, view);
  const double pass = msSince(passStart);

  NetworkPageSource oneByOne(network);
  const auto sequentialStart = Clock::now();
  int failures = 0;
  for (const std::string& url : pages)
    if (!oneByOne.fetch(url)) ++failures;
  const double sequential = msSince(sequentialStart);

  std::cout << std::fixed << std::setprecision(0) << "listing pass: " << pages.size() << " pages on " << servers.size()
            << " hosts, each delayed " << kDelay.count() << " ms\n"
            << "  pass (all asked for at once): " << pass << " ms = " << std::setprecision(2)
            << pass / static_cast<double>(kDelay.count()) << " x one delay (aim: <= 1.50)\n"
            << std::setprecision(0) << "  one after another:            " << sequential << " ms\n"
            << std::setprecision(1) << "  speed-up: " << sequential / pass << " x\n"
            << "  fetch errors: " << prompter.messages.size() + static_cast<std::size_t>(failures) << "\n";
}

// The peak memory of `zelvarin-cli list` over 21 pages of 16 MiB - 1 byte
// (the most a page may hold), measured by /usr/bin/time -v on the process.
void benchPassMemory() {
  constexpr double kAimMebibytes = 96;
  bench::PageHosts site;
  for (const auto& [server, path] : site.paths)
    server->serveGenerated(path, NetworkPageSource::kMaxBodyBytes - 1, true);
  testing::TempFolder home;
  std::string env;
  for (const std::string& variable : site.cliEnvironment(home)) env += variable + " ";
  const std::string report = home.str() + "/time.txt";
  const std::string command = env + "/usr/bin/time -v -o " + report + " " + ZELVARIN_CLI_PATH + " list >/dev/null 2>" +
                              home.str() + "/errors.txt";
  const auto start = Clock::now();
  if (std::system(command.c_str()) == -1) return;
  const double seconds = msSince(start) / 1000.0;
  std::ifstream in(report);
  double peakKib = 0;
  for (std::string line; std::getline(in, line);)
    if (const auto at = line.find("Maximum resident set size (kbytes): "); at != std::string::npos)
      peakKib = std::stod(line.substr(at + 36));
  const double peak = peakKib / 1024.0;
  std::ifstream errors(home.str() + "/errors.txt");
  int errorLines = 0;
  for (std::string line; std::getline(errors, line);) ++errorLines;
  std::cout << std::fixed << std::setprecision(1) << "listing pass memory: " << site.pages.size() << " pages of "
            << NetworkPageSource::kMaxBodyBytes - 1 << " bytes\n"
            << "  zelvarin-cli list peak " << peak << " MiB in " << seconds << " s (aim: <= " << std::setprecision(0)
            << kAimMebibytes << " MiB: " << (peak > 0 && peak <= kAimMebibytes ? "met" : "missed")
            << "), fetch errors: " << errorLines << "\n";
}

// A feed padded to 16 MiB - 1 bytes (the most a page may hold): `head`, a
// comment of filler, `tail`.
std::string paddedFeed(const std::string& head, const std::string& tail) {
  std::string feed = head + "<!-- ";
  const std::string end = " -->" + tail;
  feed.append(static_cast<std::size_t>(NetworkPageSource::kMaxBodyBytes - 1) - feed.size() - end.size(), 'x');
  return feed + end;
}

// The peak memory and time of `zelvarin-cli list` over `feed`, station 1's
// feed and every other station off, over five runs, and what the program
// says of it. Served as feeds are, uncompressed.
void benchFeedPeak(const std::string& title, const std::string& feed, double aimMebibytes) {
  constexpr int kRuns = 5;
  test::TestServer server;
  server.serveUncompressed("/feed.xml", feed);
  testing::TempFolder home;
  std::string ini = "[ZELVARIN]\nhozon=" + home.str() + "/saved\n[FEEDS]\n";
  for (const StationIndex k : allStations())
    ini += feedKeyOf(k) + (k == 1 ? "=" + server.url("/feed.xml") : "=off") + "\n";
  home.write("config/zelvarin.ini", ini);
  const std::vector<std::string> env = {"HOME=" + home.str(), "XDG_CONFIG_HOME=" + home.str() + "/config"};

  std::vector<double> peaks, seconds;
  for (int run = 0; run < kRuns; ++run) {
    const bench::TimedRun timed = bench::runTimed({ZELVARIN_CLI_PATH, "list"}, env);
    peaks.push_back(timed.peakMebibytes);
    seconds.push_back(timed.wallSeconds);
  }
  // What the program says of it, from one more run.
  std::string told;
  const std::string errors = home.str() + "/errors.txt";
  if (std::system((env[0] + " " + env[1] + " " + ZELVARIN_CLI_PATH + " list >/dev/null 2>" + errors).c_str()) != -1)
    std::getline(std::ifstream(errors) >> std::ws, told);
  const bench::Spread peak = bench::spreadOf(peaks);
  std::cout << title << ": " << feed.size() << " bytes, " << kRuns << " runs\n"
            << "  zelvarin-cli list peak " << bench::spreadText(peak, 1) << " MiB (aim: <= " << aimMebibytes
            << " MiB: " << (peak.max > 0 && peak.max <= aimMebibytes ? "met" : "missed") << "), "
            << bench::spreadText(bench::spreadOf(seconds), 3) << " s\n"
            << "  told: " << told << "\n";
}

// An XML bomb: ten entities, each ten of the one before, whose expansion
// would make 10^10 copies of its text. The program refuses it at its first
// entity declaration, so that neither figure grows with the expansion.
void benchFeedBomb() {
  std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [\n<!ENTITY e0 \"ha\">\n";
  for (int i = 1; i < 10; ++i) {
    bomb += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) bomb += "&e" + std::to_string(i - 1) + ";";
    bomb += "\">\n";
  }
  bomb +=
      "]>\n<rss version=\"2.0\"><channel><item><title>&e9;</title>"
      "<enclosure url=\"a.mp3\" type=\"audio/mpeg\"/></item>\n";
  benchFeedPeak("feed bomb (10^10 copies if expanded)", paddedFeed(bomb, "\n</channel></rss>\n"), 96);
}

// Elements each inside the one before and never closed, as many as 16 MiB
// - 1 bytes hold: the parser keeps a record of every open element, so the
// program stops at a depth no feed needs.
void benchDeepFeed() {
  const std::size_t size = static_cast<std::size_t>(NetworkPageSource::kMaxBodyBytes - 1);
  std::string feed = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel>";
  const std::size_t elements = (size - feed.size()) / 3;
  feed.reserve(size);
  for (std::size_t i = 0; i < elements; ++i) feed += "<a>";
  feed.append(size - feed.size(), ' ');
  benchFeedPeak("deeply nested feed (" + std::to_string(elements) + " elements never closed)", feed, 48);
}

void benchLinkWalk() {
  constexpr int kLinks = 50'000;
  const std::string page = bench::bigPage(20'000'000, kLinks);
  double best = 1e300;
  int found = 0;
  std::size_t linkBytes = 0;  // used, so that the walk is not optimised away
  for (int run = 0; run < 7; ++run) {
    const auto start = Clock::now();
    std::string_view text = page;
    std::string_view fileName;
    found = 0;
    linkBytes = 0;
    while (!text.empty()) {
      const std::string_view link = nextMp3Link(text, fileName);
      if (!link.empty()) ++found;
      linkBytes += link.size();
    }
    best = std::min(best, msSince(start));
  }
  const double mb = static_cast<double>(page.size()) / 1e6;
  std::cout << std::fixed << std::setprecision(1) << "link walk: " << mb << " MB page, " << found << " links (of "
            << kLinks << ")\n"
            << "  best of 7: " << std::setprecision(2) << best << " ms = " << std::setprecision(0)
            << mb / (best / 1000.0) << " MB/s (aim: >= 500 MB/s), " << linkBytes << " bytes of links\n";
}

}  // namespace
}  // namespace zelvarin

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  zelvarin::benchPass();
  zelvarin::benchPassMemory();
  zelvarin::benchFeedBomb();
  zelvarin::benchDeepFeed();
  zelvarin::benchLinkWalk();
  return 0;
}
