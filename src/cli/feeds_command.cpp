// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli feeds: what each station reads, and changing it.

#include "cli/feeds_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include <QSaveFile>

#include "cli/cli_context.h"
#include "cli/station_argument.h"
#include "cli/terminal_text.h"
#include "feeds/feed_finding.h"
#include "feeds/feed_import.h"
#include "feeds/opml.h"
#include "platform/path_text.h"
#include "text/web_address.h"

namespace zelvarin {
namespace {

// Splits the words after the subcommand into plain words and options, then checks both before a
// branch does its work. Listing and exporting read the feed settings held in the app's state. Set,
// off, reset and import build FeedChange values and pass them through one helper to the settings,
// whose outcome becomes the exit status. Mistakes in the command line end with kExitUsage, while
// failures to read, fetch or write end with kExitNothing. Messages about either go to stderr, so
// stdout carries the results.
constexpr std::string_view kCommand = "zelvarin-cli feeds: ";

int usage(std::string_view problem) {
  std::cerr << kCommand << problem << '\n';
  return kExitUsage;
}

// The whole message goes through terminalText, since it can carry a file name or an error text
// from elsewhere; callers pass it raw.
int failed(std::string_view problem) {
  std::cerr << kCommand << terminalText(problem) << '\n';
  return kExitNothing;
}

// Feed leaves the switch to return the stored address; the other kinds give fixed words and ignore
// whatever address the value holds.
std::string readsText(const StationFeed& feed) {
  switch (feed.kind) {
    case StationFeed::Kind::BuiltIn:
      return "built-in pages";
    case StationFeed::Kind::Off:
      return "off";
    case StationFeed::Kind::Feed:
      break;
  }
  return feed.address;
}

// "vej (Vocxoj el Japanio)", as the lines name a station.
std::string stationText(StationIndex k) { return feedKeyOf(k) + " (" + std::string(stationInfo(k).name) + ")"; }

// All changes of one command go to the settings in a single call, and its result alone decides
// between kExitDone and the error text.
int write(CliContext& cli, const std::vector<FeedChange>& changes) {
  const Result<> written = cli.app().settings.writeFeeds(changes);
  return written ? kExitDone : failed(written.error());
}

int list(CliContext& cli) {
  const FeedSettings& feeds = cli.app().state.feeds;
  for (const StationIndex k : allStations())
    std::cout << feedKeyOf(k) << '\t' << stationInfo(k).name << '\t' << terminalText(readsText(feeds.of(k))) << '\n';
  return kExitDone;
}

// The words after the subcommand, split into the options it knows and the
// rest; nothing when an unknown option is there.
struct Words {
  // Kept in the order given, which set relies on: the station comes first, the address second.
  std::vector<std::string> plain;
  std::vector<std::string> options;
};

// Starts at index 1 because args[0] is the subcommand; an empty args gives empty Words. At the
// first unknown option it stores that word in `unknown` and returns nothing, so `unknown` has a
// meaning only then.
std::optional<Words> splitWords(const std::vector<std::string>& args, std::initializer_list<std::string_view> known,
                                std::string& unknown) {
  Words words;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    // A single "-" counts as a plain word. A FILE whose name begins with two dashes is taken for
    // an option, so it has to be given as ./--name.
    if (!word.starts_with("--")) {
      words.plain.push_back(word);
      continue;
    }
    if (std::find(known.begin(), known.end(), word) == known.end()) {
      unknown = word;
      return std::nullopt;
    }
    words.options.push_back(word);
  }
  return words;
}

bool has(const Words& words, std::string_view option) {
  return std::find(words.options.begin(), words.options.end(), option) != words.options.end();
}

// With `check`, the address is fetched and looked through before anything is stored; without it,
// the resolved address is stored unread.
int set(CliContext& cli, StationIndex k, const std::string& given, bool check) {
  const auto address = isHttpAddress(given) ? resolveHttpAddress({}, given) : std::nullopt;
  if (!address) return usage("'" + given + "' is no http or https address");
  AppContext& app = cli.app();
  if (!check) {
    std::cout << stationText(k) << ": " << terminalText(*address) << " (not read)\n";
    return write(cli, {{k, {StationFeed::Kind::Feed, *address}}});
  }
  const auto found = findFeed(app.pages, *address, static_cast<std::size_t>(stationInfo(k).urlSlots));
  // Returning here comes before any write, which is what lets the message say that nothing was
  // stored.
  if (!found) return failed(found.error() + "; nothing stored");
  if (found->fromPage) {
    // The feed taken is not in otherFeeds, hence the 1 added: two others print "3 feeds", none
    // prints "1 feed".
    std::cout << "the page names " << 1 + found->otherFeeds.size() << (found->otherFeeds.empty() ? " feed" : " feeds")
              << "; took " << terminalText(found->address) << '\n';
    for (const FeedLink& other : found->otherFeeds)
      std::cout << "  also: " << terminalText(other.address)
                << (other.title.empty() ? "" : " (" + terminalText(other.title) + ")") << '\n';
  }
  std::cout << stationText(k) << ": " << terminalText(found->address) << '\n'
            << "  \"" << terminalText(found->title) << "\", " << found->audioItems
            << (found->audioItems == 1 ? " audio item" : " audio items") << '\n';
  // Stores the address findFeed settled on, not the one typed: when a page was given, that is the
  // feed the page names.
  return write(cli, {{k, {StationFeed::Kind::Feed, found->address}}});
}

// The whole of a regular file, up to `limit` bytes; never blocks on what
// else may be at the name.
Result<std::string> readFile(const std::string& path, std::size_t limit) {
  const auto fail = [&](std::string_view why) {
    return Result<std::string>::failure("cannot read " + path + ": " + std::string(why));
  };
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before fstat could tell
  // that it is no regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat info {};
  std::string text;
  // Filled instead of returning at once, so that each outcome passes the one close below; an empty
  // `why` means success. The errno text is copied here before close can change errno.
  std::string why;
  if (::fstat(fd, &info) != 0) {
    why = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    why = std::strerror(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    why = "not a regular file";
  } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
    // Whole MiB, rounded down: a limit of 3145728 bytes prints as 3 MiB.
    why = "larger than " + std::to_string(limit / (1024 * 1024)) + " MiB";
  } else {
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // A read may return less than asked, so it goes on from `got`. The size fstat gave bounds it:
    // bytes appended later are not read, and an empty file skips the loop.
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      // A signal interrupted the read before any byte came, so the same read is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) why = std::strerror(errno);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    // If the file shrank after fstat, read returns 0 early; this drops the unfilled tail, and the
    // shorter text still counts as success.
    text.resize(got);
  }
  ::close(fd);
  if (!why.empty()) return fail(why);
  return Result<std::string>::success(std::move(text));
}

// Stations that are off or on built-in pages are left out, so the document does not record those
// choices. With no FILE it goes to stdout.
int exportFeeds(CliContext& cli, const std::vector<std::string>& files) {
  if (files.size() > 1) return usage("export takes one FILE at most");
  const FeedSettings& feeds = cli.app().state.feeds;
  std::vector<OpmlFeed> out;
  for (const StationIndex k : allStations())
    if (feeds.of(k).kind == StationFeed::Kind::Feed)
      out.push_back({std::string(stationInfo(k).name), feeds.of(k).address});
  const std::string document = opmlDocument(out);
  if (files.empty()) {
    std::cout << document;
    return kExitDone;
  }
  // QSaveFile writes to a temporary file and puts it in place at commit, so an open or write that
  // fails leaves an existing file as it was. The order of the tests below matters: commit is
  // reached only after a full write.
  QSaveFile file(qPath(files.front()));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(document.data(), static_cast<qint64>(document.size())) != static_cast<qint64>(document.size()) ||
      !file.commit())
    return failed("cannot write " + files.front() + ": " + file.errorString().toStdString());
  // Told on stderr, as the messages are, leaving stdout for the document.
  std::cerr << kCommand << out.size() << (out.size() == 1 ? " feed" : " feeds") << " written to "
            << terminalText(files.front()) << '\n';
  return kExitDone;
}

int importFeeds(CliContext& cli, const Words& words) {
  if (words.plain.size() != 1) return usage("import takes one FILE");
  const std::string& path = words.plain.front();
  const auto text = readFile(path, kMaxOpmlBytes);
  if (!text) return failed(text.error());
  const auto feeds = readOpml(*text);
  if (!feeds) return failed(path + ": " + feeds.error());
  // The plan is worked out against the current settings before anything changes, and --dry-run
  // prints the same plan with "would set".
  const ImportPlan plan = planImport(*feeds, cli.app().state.feeds, has(words, "--replace"));
  const bool dryRun = has(words, "--dry-run");
  for (const auto& set : plan.set)
    std::cout << (dryRun ? "would set " : "set ") << stationText(set.station) << ": " << terminalText(set.address)
              << '\n';
  for (const auto& same : plan.unchanged)
    std::cout << "unchanged " << stationText(same.station) << ": " << terminalText(same.address) << '\n';
  for (const auto& kept : plan.kept)
    std::cout << "kept " << stationText(kept.station) << ": " << terminalText(kept.current) << ", not "
              << terminalText(kept.offered) << " (--replace replaces)\n";
  for (const OpmlFeed& other : plan.others)
    std::cout << "not one of the stations: " << terminalText(other.text) << " (" << terminalText(other.address)
              << ")\n";
  for (const OpmlFeed& other : plan.noAddress)
    std::cout << "not an http or https address: " << terminalText(other.text) << " (" << terminalText(other.address)
              << ")\n";
  // Nothing to set means the settings are not written at all, and that still counts as done.
  if (dryRun || plan.set.empty()) return kExitDone;
  std::vector<FeedChange> changes;
  for (const auto& set : plan.set) changes.push_back({set.station, {StationFeed::Kind::Feed, set.address}});
  return write(cli, changes);
}

}  // namespace

int runFeeds(CliContext& cli, const std::vector<std::string>& args) {
  const std::string what = args.empty() ? "list" : args.front();
  std::string unknown;
  // These are the options of all subcommands together; which one takes which is tested later.
  // "list --replace" passes here and is refused by onlyOptions, while "list --other" stops here as
  // unknown.
  const auto words = splitWords(args, {"--no-check", "--replace", "--dry-run"}, unknown);
  if (!words) return usage("unknown option '" + unknown + "'");
  // Gives the first option outside `options`, or an empty string when all fit; a real option is
  // never empty, as it begins with two dashes.
  const auto allowed = [&](std::initializer_list<std::string_view> options) {
    for (const std::string& option : words->options)
      if (std::find(options.begin(), options.end(), option) == options.end()) return option;
    return std::string();
  };
  // Holds an exit status when an option was refused, and is empty when the command may go on;
  // callers test whether it is there, not its value.
  const auto onlyOptions = [&](std::initializer_list<std::string_view> options) -> std::optional<int> {
    if (const std::string wrong = allowed(options); !wrong.empty())
      return usage(what + " takes no option '" + wrong + "'");
    return std::nullopt;
  };

  if (what == "list") {
    if (const auto wrong = onlyOptions({})) return *wrong;
    if (!words->plain.empty()) return usage("list takes no arguments");
    return list(cli);
  }
  if (what == "export") {
    if (const auto wrong = onlyOptions({})) return *wrong;
    return exportFeeds(cli, words->plain);
  }
  if (what == "import") {
    if (const auto wrong = onlyOptions({"--replace", "--dry-run"})) return *wrong;
    return importFeeds(cli, *words);
  }
  // Past this line `what` is one of set, off or reset, which the two-way choices below depend on.
  if (what != "set" && what != "off" && what != "reset") return usage("no subcommand '" + what + "'");
  if (const auto wrong = onlyOptions(what == "set" ? std::initializer_list<std::string_view>{"--no-check"}
                                                   : std::initializer_list<std::string_view>{}))
    return *wrong;
  const std::size_t count = what == "set" ? 2 : 1;
  // The exact count makes front() valid below, and at(1) for set.
  if (words->plain.size() != count) return usage(what + (what == "set" ? " takes K ADDRESS" : " takes K"));
  const auto k = stationArgument(words->plain.front());
  if (!k) return usage(k.error());
  if (what == "set") return set(cli, *k, words->plain.at(1), !has(*words, "--no-check"));
  const StationFeed feed{what == "off" ? StationFeed::Kind::Off : StationFeed::Kind::BuiltIn, {}};
  const int status = write(cli, {{*k, feed}});
  // Printed after the write succeeded, so the line tells what is now stored.
  if (status == kExitDone) std::cout << stationText(*k) << ": " << readsText(feed) << '\n';
  return status;
}

}  // namespace zelvarin
