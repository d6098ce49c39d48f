// zelvarin-cli stations: the pages each station's lister reads.

#include "cli/stations_command.h"

#include <iostream>

#include "cli/cli_context.h"
#include "cli/terminal_text.h"
#include "stations/listers.h"

namespace zelvarin {

int runStations(CliContext& cli, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::cerr << "zelvarin-cli stations: takes no arguments\n";
    return kExitUsage;
  }
  const Hosts& hosts = cli.app().state.hosts;
  for (const Lister& lister : stationListers()) {
    const StationInfo& info = stationInfo(lister.station);
    for (const std::string& page : lister.pages(hosts))
      std::cout << lister.station << '\t' << info.name << '\t' << info.prefix << '\t' << terminalText(page) << '\n';
  }
  return kExitDone;
}

}  // namespace zelvarin
