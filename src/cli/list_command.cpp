#include "cli/list_command.h"

#include <iostream>

#include <QString>

#include "app/entry_marks.h"
#include "cli/cli_context.h"
#include "cli/json_text.h"
#include "stations/listers.h"

namespace zelvarin {
namespace {

// The text as the window shows it, which is also valid UTF-8 whatever bytes
// the page held.
std::string shownUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// In a TSV line a tab or line break from the page would split the line into
// false fields or lines, so each becomes a blank.
std::string field(std::string_view text) {
  std::string shown = shownUtf8(text);
  for (char& c : shown)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return shown;
}

void printTsvLine(StationIndex k, int n, const std::string& text, const std::string& url) {
  std::cout << k << '\t' << n << '\t' << field(text) << '\t' << field(url) << '\n';
}

// The entry's mark for scripts, by name: the last one where a saved entry
// was queued again.
std::string markJson(std::string_view entry) {
  switch (markOf(entry)) {
    case EntryMark::Saved:
      return jsonString("saved");
    case EntryMark::Queued:
      return jsonString("queued");
    case EntryMark::Downloading:
      return jsonString("downloading");
    case EntryMark::None:
      break;
  }
  return "null";
}

void printJsonLine(StationIndex k, int n, const std::string& text, const std::string& url) {
  std::cout << "{\"station\":" << k << ",\"name\":" << jsonString(stationInfo(k).name) << ",\"index\":" << n
            << ",\"text\":" << jsonString(shownUtf8(withoutMarks(text))) << ",\"mark\":" << markJson(text)
            << ",\"url\":" << jsonString(shownUtf8(url)) << "}\n";
}

}  // namespace

int runList(CliContext& cli, const std::vector<std::string>& args) {
  const bool json = args.size() == 1 && args.front() == "--json";
  if (!args.empty() && !json) {
    std::cerr << "zelvarin-cli list: takes only --json\n";
    return kExitUsage;
  }
  AppContext& app = cli.app();
  runListingCommand(app, cli.view(), [&](StationIndex k) { cli.prompter().setStation(k); });
  cli.prompter().setStation(std::nullopt);

  const auto print = json ? printJsonLine : printTsvLine;
  bool counted = false;
  for (StationIndex k = 0; k < kStationCount; ++k) {
    const EpisodeList& list = app.state.station(k);
    for (int n = 0; n < list.size(); ++n) print(k, n, list.text(n), list.url(n));
    if (stationInfo(k).countsAsFilled && !list.empty()) counted = true;
  }
  return counted ? kExitDone : kExitNothing;
}

}  // namespace zelvarin
