// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli list: one listing pass, printed as text or JSON.

#include "cli/list_command.h"

#include <iostream>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include <QString>

#include "app/entry.h"
#include "cli/cli_context.h"
#include "cli/json_text.h"
#include "cli/terminal_text.h"
#include "downloads/sync_choice.h"
#include "feeds/feed_history.h"
#include "settings/feed_settings.h"
#include "stations/listers.h"

namespace zelvarin {
namespace {

// The text as the window shows it, which is also valid UTF-8 whatever bytes
// the page held.
std::string shownUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

void printTsvLine(StationIndex k, int n, const Entry& entry, const std::string& url, bool) {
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

// A text a feed gave, null when it gave none.
std::string textOrNull(const std::string& text) { return text.empty() ? "null" : jsonString(shownUtf8(text)); }

// What a feed tells of its item, and whether a sync would fetch it (`isNew`).
std::string feedJson(const FeedDetails& feed, bool isNew) {
  return ",\"title\":" + textOrNull(feed.title) + ",\"published\":" + textOrNull(feed.published) +
         ",\"type\":" + textOrNull(feed.type) +
         ",\"length\":" + (feed.length ? std::to_string(*feed.length) : std::string("null")) +
         ",\"id\":" + jsonString(shownUtf8(feed.id)) + ",\"new\":" + (isNew ? "true" : "false");
}

void printJsonLine(StationIndex k, int n, const Entry& entry, const std::string& url, bool isNew) {
  std::cout << "{\"station\":" << k << ",\"name\":" << jsonString(stationInfo(k).name) << ",\"index\":" << n
            << ",\"text\":" << jsonString(shownUtf8(entry.text)) << ",\"mark\":" << markJson(entry)
            << ",\"url\":" << jsonString(shownUtf8(url)) << (entry.feed ? feedJson(*entry.feed, isNew) : "") << "}\n";
}

// The entries of a station read from its feed that a sync would fetch,
// --max aside.
std::set<int> newEntries(const SharedState& state, StationIndex k, const std::vector<HadLine>& history) {
  const StationFeed& feed = state.feeds.of(k);
  if (feed.kind != StationFeed::Kind::Feed) return {};
  const StationHad had = stationHad(history, feedKeyOf(k), feed.address);
  const std::vector<int> fresh = feedEntriesToSync(state, k, std::numeric_limits<int>::max(), had.known, had.ids).fresh;
  return {fresh.begin(), fresh.end()};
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
  // What was had tells which feed entries are new: only JSON says it.
  std::vector<HadLine> history;
  if (json) {
    if (Result<std::vector<HadLine>> read = cli.history().read())
      history = std::move(*read);
    else
      std::cerr << "zelvarin-cli list: " << terminalText(read.error()) << '\n';
  }
  const auto print = json ? printJsonLine : printTsvLine;
  bool counted = false;
  // Stations list in order, so a station's lines can go out as soon as its
  // own lister is done: a script reads them while later hosts still answer.
  const auto printStation = [&](StationIndex k) {
    const EpisodeList& list = app.state.station(k);
    const std::set<int> fresh = json ? newEntries(app.state, k, history) : std::set<int>{};
    for (int n = 0; n < list.size(); ++n) print(k, n, list.entry(n), list.urlOf(n), fresh.contains(n));
    std::cout.flush();
    if (countsForExit(app.state.feeds, k) && !list.empty()) counted = true;
  };
  runListingCommand(app, cli.view(), cli.listerEvents(printStation));
  cli.prompter().setStation(std::nullopt);
  return counted ? kExitDone : kExitNothing;
}

}  // namespace zelvarin
