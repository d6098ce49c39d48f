#include "cli/list_command.h"

#include <iostream>

#include <QString>

#include "cli/cli_context.h"
#include "stations/listers.h"

namespace zelvarin {
namespace {

// The text as the window shows it, which is also valid UTF-8 whatever bytes
// the page held. A tab or line break from the page would split the line
// into false fields or lines, so each becomes a blank.
QByteArray shown(const std::string& text) {
  QByteArray bytes = QString::fromStdString(text).toUtf8();
  for (char& c : bytes)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return bytes;
}

std::ostream& operator<<(std::ostream& out, const QByteArray& bytes) {
  return out.write(bytes.constData(), bytes.size());
}

}  // namespace

int runList(CliContext& cli, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::cerr << "zelvarin-cli list: takes no arguments\n";
    return kExitUsage;
  }
  AppContext& app = cli.app();
  runListingCommand(app, cli.view(), [&](StationIndex k) { cli.prompter().setStation(k); });
  cli.prompter().setStation(std::nullopt);

  bool counted = false;
  for (StationIndex k = 0; k < kStationCount; ++k) {
    const EpisodeList& list = app.state.station(k);
    for (int n = 0; n < list.size(); ++n)
      std::cout << k << '\t' << n << '\t' << shown(list.text(n)) << '\t' << shown(list.url(n)) << '\n';
    if (stationInfo(k).countsAsFilled && !list.empty()) counted = true;
  }
  std::cout.flush();
  return counted ? kExitDone : kExitNothing;
}

}  // namespace zelvarin
