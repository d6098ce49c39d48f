// zelvarin-cli get: list one station, then download one of its entries.

#include "cli/get_command.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/entry.h"
#include "app/text.h"
#include "cli/cli_context.h"
#include "cli/progress_bar.h"
#include "cli/terminal_text.h"
#include "downloads/download.h"
#include "downloads/stale_partials.h"
#include "stations/listers.h"

namespace zelvarin {
namespace {

// A station whose entries are only ever opened remotely has nothing to download.
std::optional<StationIndex> stationArgument(const std::string& word) {
  int k = -1;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), k);
  if (ec != std::errc() || end != word.data() + word.size() || k < 0 || k >= kStationCount ||
      stationInfo(k).opensRemotely)
    return std::nullopt;
  return k;
}

// The first entry named `name`, else the first whose date (the first ten
// characters of the entry as listed) is `name`.
std::optional<int> findEntry(const EpisodeList& list, const std::string& name) {
  for (int n = 0; n < list.size(); ++n)
    if (list.entry(n).text == name) return n;
  for (int n = 0; n < list.size(); ++n)
    if (leftChars(shownText(list.entry(n)), 10) == name) return n;
  return std::nullopt;
}

}  // namespace

int runGet(CliContext& cli, const std::vector<std::string>& args) {
  const std::optional<StationIndex> station = args.size() == 2 ? stationArgument(args[0]) : std::nullopt;
  if (!station) {
    std::cerr << "zelvarin-cli get: needs a station K from 1 to 12 and an entry NAME\n";
    return kExitUsage;
  }
  const StationIndex k = *station;
  const std::string& name = args[1];
  AppContext& app = cli.app();
  removeStalePartials(app.state);
  cli.prompter().setStation(k);
  listOneStation(app, k);

  if (cli.stopSignal() != 0) return kExitNothing;
  const EpisodeList& list = app.state.station(k);
  const std::optional<int> n = findEntry(list, name);
  if (!n) {
    std::cerr << "zelvarin-cli get: station " << k << " has no entry " << name << '\n';
    return kExitNothing;
  }
  Download download = Download::toSaveName(app.state, k, *n);
  if (list.entry(*n).endsIn(Mark::Saved)) {
    std::cerr << "zelvarin-cli get: already saved, not downloaded again\n";
    std::cout << terminalText(download.target()) << '\n';
    return kExitDone;
  }

  // The default download folder is made when something is first saved in it.
  std::error_code ec;
  std::filesystem::create_directories(download.folder(), ec);
  ProgressBarView view(cli.view(), std::cerr, ::isatty(STDERR_FILENO) == 1);
  switch (download.run(app, view)) {
    case DownloadResult::Saved:
      std::cout << terminalText(download.target()) << '\n';
      return kExitDone;
    case DownloadResult::NotWritten:
      std::cerr << "zelvarin-cli get: cannot write " << terminalText(download.target()) << '\n';
      return kExitNothing;
    case DownloadResult::Failed:
    case DownloadResult::Cancelled:
      return kExitNothing;
  }
  return kExitNothing;
}

}  // namespace zelvarin
