// Measures the listing pass against loopback servers that delay every page,
// beside the same pages fetched one after another, and the link walk over a
// large page. Prints the figures; checks nothing.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QUrl>

#include "app/app_context.h"
#include "app/hosts.h"
#include "fakes/fakes.h"
#include "listing/link_walk.h"
#include "listing/listing_command.h"
#include "platform/network_page_source.h"
#include "platform/network_transfer.h"
#include "stations/listers.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using Clock = std::chrono::steady_clock;
using test::TestServer;

constexpr std::chrono::milliseconds kDelay{200};

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<std::string> allPages(const Hosts& hosts) {
  std::vector<std::string> pages;
  for (const Lister& lister : stationListers())
    if (lister.run && lister.pages)
      for (std::string& url : lister.pages(hosts)) pages.push_back(std::move(url));
  return pages;
}

// The host keys the listers read pages from: each key set to a name of its
// own, then looked for in the pages' addresses.
std::vector<HostKey> pageHostKeys() {
  Hosts probe;
  std::map<std::string, HostKey> byName;
  for (const HostKeyInfo& info : hostKeyTable()) {
    const std::string name = std::string(info.name) + ".bench";
    probe.set(info.key, name);
    byName.emplace(name, info.key);
  }
  std::set<HostKey> used;
  for (const std::string& url : allPages(probe))
    used.insert(byName.at(QUrl(QString::fromStdString(url)).host().toStdString()));
  return {used.begin(), used.end()};
}

// One loopback server per host the listers read from, as the broadcasters
// are, with the hosts aimed at them.
struct PageHosts {
  Hosts hosts;
  std::vector<std::unique_ptr<TestServer>> servers;
  std::vector<std::string> pages;  // every lister's, in pass order

  PageHosts() {
    std::map<std::string, TestServer*> serverOf;
    for (HostKey key : pageHostKeys()) {
      servers.push_back(std::make_unique<TestServer>());
      hosts.set(key, servers.back()->hostPort());
      serverOf[servers.back()->hostPort()] = servers.back().get();
    }
    pages = allPages(hosts);
    for (const std::string& url : pages) {
      const QUrl parsed(QString::fromStdString(url));
      paths.emplace_back(serverOf.at(parsed.host().toStdString() + ":" + std::to_string(parsed.port())),
                         parsed.path().toStdString());
    }
  }
  std::vector<std::pair<TestServer*, std::string>> paths;  // of `pages`
};

void benchPass() {
  // Every page is delayed.
  SharedState state;
  PageHosts site;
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
    if (!oneByOne.fetch(url).ok) ++failures;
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
  PageHosts site;
  for (const auto& [server, path] : site.paths)
    server->serveGenerated(path, NetworkPageSource::kMaxBodyBytes - 1, true);
  testing::TempFolder home;
  std::string ini = "[ZELVARIN]\nhozon=" + home.str() + "/saved\n[HOSTS]\n";
  for (const HostKeyInfo& info : hostKeyTable()) ini += std::string(info.name) + "=" + site.hosts.host(info.key) + "\n";
  home.write("config/zelvarin.ini", ini);
  const std::string report = home.str() + "/time.txt";
  const std::string command = "HOME=" + home.str() + " XDG_CONFIG_HOME=" + home.str() + "/config /usr/bin/time -v -o " +
                              report + " " + ZELVARIN_CLI_PATH + " list >/dev/null 2>" + home.str() + "/errors.txt";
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

// A page of `bytes` bytes holding `links` anchors to MP3 files among
// ordinary markup.
std::string bigPage(std::size_t bytes, int links) {
  const std::string filler =
      "<p class=\"note\">Elsendo pri la semajno, kun intervjuoj kaj muziko. </p>\n"
      "<div><span>Auxskultu</span> <em>ankaux</em> la antauxajn elsendojn.</div>\n";
  std::string page;
  page.reserve(bytes + 1024);
  const std::size_t share = bytes / static_cast<std::size_t>(links);
  for (int i = 0; i < links; ++i) {
    const std::size_t segmentEnd = share * static_cast<std::size_t>(i + 1);
    const std::string anchor = "<a href=\"http://www.example.org/sonoj/2013/03/elsendo-" + std::to_string(100000 + i) +
                               ".mp3\">Elsendo " + std::to_string(i) + "</a>\n";
    while (page.size() + anchor.size() + filler.size() < segmentEnd) page += filler;
    page.append(segmentEnd - page.size() - anchor.size(), ' ');
    page += anchor;
  }
  return page;
}

void benchLinkWalk() {
  constexpr int kLinks = 50'000;
  const std::string page = bigPage(20'000'000, kLinks);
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
  zelvarin::benchLinkWalk();
  return 0;
}
