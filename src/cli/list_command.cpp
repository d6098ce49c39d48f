// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli list: one listing pass, printed as text or JSON.

#include "cli/list_command.h"

#include <iostream>
#include <optional>

#include <QString>

#include "app/entry.h"
#include "cli/cli_context.h"
#include "cli/json_text.h"
#include "cli/terminal_text.h"
#include "settings/feed_settings.h"
#include "stations/listers.h"

namespace zelvarin {
namespace {

// The text as the window shows it, which is also valid UTF-8 whatever bytes
// the page held.
std::string shownUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

void printTsvLine(StationIndex k, int n, const Entry& entry, const std::string& url) {
  std::cout << k << '\t' << n << '\t' << terminalText(shownText(entry)) << '\t' << terminalText(url) << '\n';
}

// The entry's mark for scripts, by name: the last one where a saved entry
// was queued again.
std::string markJson(const Entry& entry) {
  const std::optional<Mark> mark = entry.lastMark();
  if (!mark) return "null";
  switch (*mark) {
    case Mark::Saved:
      return jsonString("saved");
    case Mark::Queued:
      return jsonString("queued");
    case Mark::Downloading:
      return jsonString("downloading");
  }
  return "null";
}

void printJsonLine(StationIndex k, int n, const Entry& entry, const std::string& url) {
  std::cout << "{\"station\":" << k << ",\"name\":" << jsonString(stationInfo(k).name) << ",\"index\":" << n
            << ",\"text\":" << jsonString(shownUtf8(entry.text)) << ",\"mark\":" << markJson(entry)
            << ",\"url\":" << jsonString(shownUtf8(url)) << "}\n";
}

// Whether a station's entries make the exit status 0: those the listing
// pass counts as filled, and every station read from its feed, which a
// listener may follow alone.
bool countsForExit(const FeedSettings& feeds, StationIndex k) {
  return stationInfo(k).countsAsFilled || feeds.of(k).kind == StationFeed::Kind::Feed;
}

}  // namespace

int runList(CliContext& cli, const std::vector<std::string>& args) {
  const bool json = args.size() == 1 && args.front() == "--json";
  if (!args.empty() && !json) {
    std::cerr << "zelvarin-cli list: takes only --json\n";
    return kExitUsage;
  }
  AppContext& app = cli.app();
  const auto print = json ? printJsonLine : printTsvLine;
  bool counted = false;
  // Stations list in order, so a station's lines can go out as soon as its
  // own lister is done: a script reads them while later hosts still answer.
  const auto printStation = [&](StationIndex k) {
    const EpisodeList& list = app.state.station(k);
    for (int n = 0; n < list.size(); ++n) print(k, n, list.entry(n), list.urlOf(n));
    std::cout.flush();
    if (countsForExit(app.state.feeds, k) && !list.empty()) counted = true;
  };
  runListingCommand(app, cli.view(), cli.listerEvents(printStation));
  cli.prompter().setStation(std::nullopt);
  return counted ? kExitDone : kExitNothing;
}

}  // namespace zelvarin
