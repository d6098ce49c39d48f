// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli get: list one station, then download one of its entries.

#include "cli/get_command.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "app/entry.h"
#include "cli/cli_context.h"
#include "cli/download_words.h"
#include "cli/pages_read.h"
#include "cli/progress_bar.h"
#include "cli/station_argument.h"
#include "cli/terminal_text.h"
#include "downloads/download.h"
#include "downloads/stale_partials.h"
#include "platform/locations.h"
#include "platform/path_text.h"
#include "settings/settings.h"
#include "stations/listers.h"
#include "text/text.h"

namespace zelvarin {
namespace {

int usageMistake(std::string_view mistake) {
  std::cerr << "zelvarin-cli get: " << terminalText(mistake) << '\n';
  return kExitUsage;
}

// The first entry named `name`, else the first whose date (the first ten
// characters of the entry as listed) is `name`. A name matches as the
// entry's text or as list prints it: with its marks, and with control
// characters as blanks.
std::optional<int> findEntry(const EpisodeList& list, const std::string& name) {
  for (int n = 0; n < list.size(); ++n) {
    const Entry& entry = list.entry(n);
    if (entry.text == name || terminalText(entry.text) == name || terminalText(shownText(entry)) == name) return n;
  }
  for (int n = 0; n < list.size(); ++n) {
    const std::string shown = shownText(list.entry(n));
    if (leftChars(shown, 10) == name || leftChars(terminalText(shown), 10) == name) return n;
  }
  return std::nullopt;
}

// The same folder, whatever separators end it or stand doubled in it.
bool sameFolder(const std::string& a, const std::string& b) {
  const auto normal = [](const std::string& path) {
    std::filesystem::path p = std::filesystem::path(path).lexically_normal();
    return p.has_filename() ? p : p.parent_path();
  };
  return normal(a) == normal(b);
}

}  // namespace

int runGet(CliContext& cli, const std::vector<std::string>& args) {
  if (args.empty()) return usageMistake("missing the station K and the entry NAME");
  const Result<StationIndex> station = downloadStationArgument(args[0]);
  if (!station) return usageMistake(station.error());
  if (args.size() == 1) return usageMistake("missing the entry NAME after station " + args[0]);
  if (args.size() > 2)
    return usageMistake("one NAME only, but '" + args[2] + "' follows it (quote a NAME with blanks)");

  const StationIndex k = *station;
  const std::string& name = args[1];
  AppContext& app = cli.app();
  removeStalePartials(app.state, stdPath(workingFolder()));
  cli.prompter().setStation(k);
  PagesRead pages(app.pages);
  AppContext watched{app.state, app.settings, pages, app.transfer, app.desktop, app.prompter, app.disk, app.clock};
  listOneStation(watched, k, cli.listerEvents());

  if (cli.stopSignal() != 0) return kExitNothing;
  if (pages.noneRead()) {
    std::cerr << "zelvarin-cli get: station " << terminalText(args[0]) << " could not be read";
    if (!pages.firstError().empty()) std::cerr << ": " << terminalText(pages.firstError());
    std::cerr << '\n';
    return kExitNothing;
  }
  const EpisodeList& list = app.state.station(k);
  const std::optional<int> n = findEntry(list, name);
  if (!n) {
    std::cerr << "zelvarin-cli get: station " << terminalText(args[0]) << " has no entry " << terminalText(name)
              << '\n';
    return kExitNothing;
  }
  Download download = Download::toSaveName(app.state, k, *n);
  if (list.entry(*n).endsIn(Mark::Saved)) {
    std::cerr << "zelvarin-cli get: already saved, not downloaded again\n";
    std::cout << terminalText(download.target()) << '\n';
    return kExitDone;
  }

  // The program's own folder is made when something is first saved in it;
  // any other download folder is the user's, and a missing one is told.
  if (sameFolder(download.folder(), stdPath(ownFolder(false)))) {
    std::error_code ec;
    std::filesystem::create_directories(download.folder(), ec);
    if (ec) {
      std::cerr << "zelvarin-cli get: cannot write " << terminalText(download.target()) << ": " << ec.message() << '\n';
      return kExitNothing;
    }
  }
  ProgressBarView view(cli.view(), std::cerr, ::isatty(STDERR_FILENO) == 1);
  switch (download.run(app, view)) {
    case DownloadResult::Saved:
      std::cout << terminalText(download.target()) << '\n';
      return kExitDone;
    case DownloadResult::NotWritten:
      std::cerr << "zelvarin-cli get: cannot write " << terminalText(download.target()) << ": " << download.writeError()
                << '\n';
      return kExitNothing;
    case DownloadResult::HeldElsewhere:
      std::cerr << "zelvarin-cli get: " << terminalText(heldElsewhereText(download.target())) << '\n';
      return kExitNothing;
    case DownloadResult::Failed:
    case DownloadResult::Cancelled:
      return kExitNothing;
  }
  return kExitNothing;
}

}  // namespace zelvarin
