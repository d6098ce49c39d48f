// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli stations: the pages each station's lister reads.

#include "cli/stations_command.h"

#include <iostream>

#include "cli/cli_context.h"
#include "cli/terminal_text.h"
#include "stations/listers.h"

namespace zelvarin {
namespace {

// The host key behind each page a lister reads. The listers build their
// addresses from the hosts alone, so the pages asked for once more with
// every key's host set to the key's own name show the key where the host
// stands: scheme "://" key, then the path. "-" for a page whose host no
// key sets.
std::vector<std::string> hostKeysOfPages(const Lister& lister) {
  static const Hosts named = [] {
    Hosts hosts;
    for (const HostKeyInfo& info : hostKeyTable()) hosts.set(info.key, info.name);
    return hosts;
  }();
  std::vector<std::string> keys;
  for (const std::string& page : lister.pages(named)) {
    const auto scheme = page.find("://");
    const std::string host =
        scheme == std::string::npos ? "" : page.substr(scheme + 3, page.find_first_of("/?#", scheme + 3) - scheme - 3);
    keys.push_back(hostKeyByName(host) ? host : "-");
  }
  return keys;
}

}  // namespace

int runStations(CliContext& cli, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::cerr << "zelvarin-cli stations: takes no arguments\n";
    return kExitUsage;
  }
  const SharedState& state = cli.app().state;
  for (const Lister& lister : passListers(state.feeds)) {
    const StationInfo& info = stationInfo(lister.station);
    const auto print = [&](std::string_view key, std::string_view reads) {
      std::cout << lister.station << '\t' << info.name << '\t' << info.prefix << '\t' << key << '\t'
                << terminalText(reads) << '\n';
    };
    // A station turned off reads nothing; one with a feed reads that alone.
    if (!lister.run) {
      print("-", "off");
      continue;
    }
    const std::vector<std::string> pages = lister.pages(state.hosts);
    const std::vector<std::string> keys = hostKeysOfPages(lister);
    for (std::size_t i = 0; i < pages.size(); ++i) print(keys.at(i), pages[i]);
  }
  return kExitDone;
}

}  // namespace zelvarin
