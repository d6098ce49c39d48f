// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli sync: list the followed stations, then download what is new.

#include "cli/sync_command.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "cli/cli_context.h"
#include "cli/download_words.h"
#include "cli/progress_bar.h"
#include "cli/station_argument.h"
#include "cli/terminal_text.h"
#include "downloads/download.h"
#include "downloads/stale_partials.h"
#include "downloads/sync_choice.h"
#include "feeds/feed_history.h"
#include "platform/desktop_notifier.h"
#include "platform/locations.h"
#include "platform/path_text.h"
#include "settings/feed_settings.h"
#include "stations/listers.h"

namespace zelvarin {
namespace {

// Turns the command line into a set of stations, lists those in one pass, then downloads the
// entries that entriesToSync picks for each station in number order. Failures of both steps gather
// in one list, which decides the summary and the exit status. Saved paths go to stdout; the
// progress, the mistakes and the summary go to stderr, so a script can read the paths alone.
constexpr int kDefaultMost = 5;

struct SyncArguments {
  std::map<StationIndex, std::string> stations;  // as named; none: every station with a feed
  int most = kDefaultMost;
  bool dryRun = false;
  bool catchUp = false;  // every entry listed now recorded as heard, nothing downloaded
  bool notify = false;   // a desktop notification when something was saved
};

std::optional<int> positiveNumber(const std::string& word) {
  int n = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  // Refuses "5x" (end stops at the x), "0" and "-3" (below 1), and a number too large for int (ec
  // is set).
  if (ec != std::errc() || end != word.data() + word.size() || n < 1) return std::nullopt;
  return n;
}

// Nothing, with the problem told, for a wrong command line.
std::optional<SyncArguments> parse(const std::vector<std::string>& args) {
  SyncArguments out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--dry-run") {
      out.dryRun = true;
    } else if (word == "--catch-up") {
      out.catchUp = true;
    } else if (word == "--notify") {
      out.notify = true;
    } else if (word == "--max") {
      const std::optional<int> most = i + 1 < args.size() ? positiveNumber(args[++i]) : std::nullopt;
      if (!most) {
        std::cerr << "zelvarin-cli sync: --max needs a number from 1 on\n";
        return std::nullopt;
      }
      out.most = *most;
    } else if (word.starts_with('-')) {
      std::cerr << "zelvarin-cli sync: unknown option '" << terminalText(word) << "'\n";
      return std::nullopt;
    } else if (const Result<StationIndex> k = downloadStationArgument(word)) {
      out.stations.emplace(*k, word);
    } else {
      std::cerr << "zelvarin-cli sync: " << terminalText(k.error()) << '\n';
      return std::nullopt;
    }
  }
  return out;
}

// The named stations that list anything; one turned off in FEEDS is told
// and left out, as a station with nothing new is.
std::set<StationIndex> namedStationsOn(const std::map<StationIndex, std::string>& named, const FeedSettings& feeds) {
  std::set<StationIndex> out;
  for (const auto& [k, word] : named) {
    if (feeds.of(k).kind == StationFeed::Kind::Off)
      std::cerr << "zelvarin-cli sync: " << terminalText(word) << " is off\n";
    else
      out.insert(k);
  }
  return out;
}

// New entries of one station that --max left for a later sync.
struct LeftBehind {
  StationIndex station;
  std::size_t count;
};

// The stations with a feed that have broadcasts to download.
std::set<StationIndex> stationsWithFeeds(const FeedSettings& feeds) {
  std::set<StationIndex> out;
  for (const StationIndex k : allStations())
    if (feeds.of(k).kind == StationFeed::Kind::Feed && !stationInfo(k).opensRemotely) out.insert(k);
  return out;
}

// The identities of these entries of `station` that a feed gave.
std::vector<std::string> idsOf(const EpisodeList& list, const std::vector<int>& entries) {
  std::vector<std::string> out;
  for (int n : entries)
    if (const Entry& entry = list.entry(n); entry.feed) out.push_back(entry.feed->id);
  return out;
}

// What to download of one station, and what to record as heard first.
struct StationSync {
  std::vector<int> fetch;
  std::size_t allNew = 0;
  std::vector<int> heard;
};

StationSync stationSync(const SharedState& state, StationIndex k, const SyncArguments& arguments,
                        const std::vector<HadLine>& history) {
  const StationFeed& feed = state.feeds.of(k);
  StationSync out;
  if (feed.kind != StationFeed::Kind::Feed) {
    // Built-in pages give no identities: newer than the newest saved.
    out.fetch = entriesToSync(state, k, arguments.most);
    out.allNew = entriesToSync(state, k, std::numeric_limits<int>::max()).size();
    return out;
  }
  const StationHad had = stationHad(history, feedKeyOf(k), feed.address);
  const FeedSyncChoice choice = feedEntriesToSync(state, k, arguments.most, had.known, had.ids);
  if (arguments.catchUp && !arguments.dryRun) {
    for (int n = 0; n < state.station(k).size(); ++n) out.heard.push_back(n);
    return out;
  }
  out.fetch = choice.fetch;
  out.allNew = choice.fresh.size();
  out.heard = choice.heard;
  return out;
}

}  // namespace

int runSync(CliContext& cli, const std::vector<std::string>& args) {
  const std::optional<SyncArguments> arguments = parse(args);
  if (!arguments) return kExitUsage;
  AppContext& app = cli.app();
  const std::set<StationIndex> stations = arguments->stations.empty()
                                              ? stationsWithFeeds(app.state.feeds)
                                              : namedStationsOn(arguments->stations, app.state.feeds);
  if (arguments->stations.empty() && stations.empty()) {
    std::cerr << "zelvarin-cli sync: no station has a feed in section FEEDS of " << terminalText(cli.settingsPath())
              << "; name the stations to sync\n";
    return kExitNothing;
  }
  const Result<std::vector<HadLine>> history = cli.history().read();
  if (!history) {
    std::cerr << "zelvarin-cli sync: " << terminalText(history.error()) << '\n';
    return kExitNothing;
  }
  removeStalePartials(app.state, stdPath(workingFolder()));

  // The stations are listed in one pass, their pages asked for at once.
  std::vector<Lister> listers;
  for (const Lister& lister : passListers(app.state.feeds))
    if (stations.contains(lister.station)) listers.push_back(lister);
  std::vector<std::string> failed;
  ListerEvents events = cli.listerEvents();
  events.failed = [&failed](StationIndex k) { failed.push_back(std::to_string(k) + " (not read)"); };
  listAllStations(app, listers, events);

  int saved = 0;
  std::vector<std::string> savedNames;  // each saved item's title, else its file name
  int skipped = 0;
  std::size_t heard = 0;
  std::vector<LeftBehind> leftBehind;
  ProgressBarView view(cli.view(), std::cerr, ::isatty(STDERR_FILENO) == 1);
  for (StationIndex k : stations) {
    cli.prompter().setStation(k);
    const StationSync sync = stationSync(app.state, k, *arguments, *history);
    const std::vector<int>& chosen = sync.fetch;
    if (sync.allNew > chosen.size()) leftBehind.push_back({k, sync.allNew - chosen.size()});
    if (const std::vector<std::string> ids = idsOf(app.state.station(k), sync.heard);
        !ids.empty() && !arguments->dryRun) {
      // Not recorded, they are a first sync's again next time: told and
      // counted, and what is new is downloaded all the same.
      if (const Result<> recorded = cli.history().recordHad(k, ids); !recorded) {
        cli.prompter().message(recorded.error());
        failed.push_back(std::to_string(k) + " (not recorded)");
      } else if (arguments->catchUp) {
        heard += ids.size();
      }
    }
    for (int n : chosen) {
      if (cli.stopSignal() != 0) break;
      Download download = Download::toSaveName(app.state, k, n);
      if (arguments->dryRun) {
        std::cout << terminalText(download.target()) << '\n';
        ++saved;
        continue;
      }
      const std::string name = app.state.station(k).entry(n).text;
      // The default download folder is made when something is first saved in it.
      std::error_code ec;
      std::filesystem::create_directories(download.folder(), ec);
      download.keepSavedFile();
      const DownloadResult result = download.run(app, view);
      if (result == DownloadResult::Saved) {
        if (!download.foundSaved()) {
          std::cout << terminalText(download.target()) << '\n' << std::flush;
          ++saved;
          const Entry& entry = app.state.station(k).entry(n);
          savedNames.push_back(entry.feed && !entry.feed->title.empty()
                                   ? entry.feed->title
                                   : std::filesystem::path(download.target()).filename().string());
        }
        continue;
      }
      // The other one saves it: nothing is left undone.
      if (result == DownloadResult::HeldElsewhere) {
        cli.prompter().message(heldElsewhereText(download.target()));
        ++skipped;
        continue;
      }
      if (result == DownloadResult::NotWritten) cli.prompter().message("cannot write " + download.target());
      if (result != DownloadResult::Cancelled) failed.push_back(std::to_string(k) + " " + name);
    }
  }
  cli.prompter().setStation(std::nullopt);

  std::cerr << (arguments->dryRun ? "would save " : "") << saved << (arguments->dryRun ? "" : " saved");
  if (arguments->catchUp && !arguments->dryRun) std::cerr << ", " << heard << " recorded as heard";
  if (skipped > 0) std::cerr << ", " << skipped << " skipped";
  if (!failed.empty()) {
    std::cerr << ", " << failed.size() << " failed: ";
    for (std::size_t i = 0; i < failed.size(); ++i) std::cerr << (i ? ", " : "") << terminalText(failed[i]);
  }
  if (!leftBehind.empty()) {
    std::cerr << "; ";
    for (const LeftBehind& left : leftBehind)
      std::cerr << left.count << " more new on " << feedKeyOf(left.station) << ", ";
    std::cerr << "left by --max " << arguments->most;
  }
  std::cerr << '\n';
  // No bus or no service: nothing is told, and the status stays.
  if (arguments->notify && !savedNames.empty()) notifySaved(savedNames);
  return failed.empty() ? kExitDone : kExitNothing;
}

}  // namespace zelvarin
