// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_hosts.h"

#include <map>
#include <set>

#include <QString>
#include <QUrl>

#include "stations/listers.h"

namespace zelvarin::bench {
namespace {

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
    // The name marks its key, so an address built from it leads back to that key.
    const std::string name = std::string(info.name) + ".bench";
    probe.set(info.key, name);
    byName.emplace(name, info.key);
  }
  // A set, since pages may share a host. The lookup below throws for a host not in the map, and
  // QUrl gives hosts in lower case, so the names in the table must be lower case too.
  std::set<HostKey> used;
  for (const std::string& url : allPages(probe))
    used.insert(byName.at(QUrl(QString::fromStdString(url)).host().toStdString()));
  return {used.begin(), used.end()};
}

}  // namespace

PageHosts::PageHosts() {
  std::map<std::string, test::TestServer*> serverOf;
  for (HostKey key : pageHostKeys()) {
    // Held by pointer, so the addresses kept in serverOf stay good as the vector grows.
    servers.push_back(std::make_unique<test::TestServer>());
    hosts.set(key, servers.back()->hostPort());
    serverOf[servers.back()->hostPort()] = servers.back().get();
  }
  // The second listing of the pages: the first, with made-up names, told which keys need a server,
  // and this one has to wait until those keys hold real ports, by which each page finds its
  // server.
  pages = allPages(hosts);
  for (const std::string& url : pages) {
    const QUrl parsed(QString::fromStdString(url));
    paths.emplace_back(serverOf.at(parsed.host().toStdString() + ":" + std::to_string(parsed.port())),
                       parsed.path().toStdString());
  }
}

std::vector<std::string> PageHosts::cliEnvironment(const testing::TempFolder& home) const {
  std::string ini = "[ZELVARIN]\nhozon=" + home.str() + "/saved\n[HOSTS]\n";
  // Writes each key of the table, so those without a server appear too, with the value hosts holds
  // for them.
  for (const HostKeyInfo& info : hostKeyTable()) ini += std::string(info.name) + "=" + hosts.host(info.key) + "\n";
  home.write("config/zelvarin.ini", ini);
  return {"HOME=" + home.str(), "XDG_CONFIG_HOME=" + home.str() + "/config"};
}

}  // namespace zelvarin::bench
