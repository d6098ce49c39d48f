// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli: the listing and the downloads of ZelVarin for terminals and
// scripts, on the desktop program's core, settings and host keys.
//
// Adding a command: write `int runX(CliContext&, const std::vector<std::string>&)`
// in src/cli/x_command.{h,cpp}, include its header below and add its line to
// kCommands. A command checks its own arguments; on a wrong command line it
// says what is wrong in one line on stderr and returns kExitUsage, and the
// pointer to the help follows.

#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>

#include "app/version.h"
#include "cli/cli_context.h"
#include "cli/feeds_command.h"
#include "cli/get_command.h"
#include "cli/list_command.h"
#include "cli/standard_output.h"
#include "cli/stations_command.h"
#include "cli/sync_command.h"

namespace zelvarin {
namespace {

// One row of kCommands, which serves both the dispatch in run() and the help texts, so a command
// and its description cannot be registered apart. The texts are views of string literals and stay
// valid for the whole run.
struct CommandInfo {
  std::string_view name;
  std::string_view arguments;  // as the usage shows them, after the name
  std::string_view summary;    // lines, indented where printed
  CliCommand run;              // null for help, which run() answers itself
  // A mistake points to the command's own help, where its arguments take
  // explaining, else to the program's.
  bool ownHelpOnMistake = false;
};

// The order here is the order in which the program's help shows the commands. Summaries carry
// their own line breaks and no indent, since printIndented adds one that differs between the
// program's help and a command's. The row for help has to be here so that findCommand can describe
// it, though its run is null.
constexpr CommandInfo kCommands[] = {
    {"list", "[--json]",
     "Reads every station's pages and prints each list entry as\n"
     "station TAB entry TAB text TAB URL   (stations 0-12, entries from 0, UTF-8).\n"
     "With --json, one JSON object a line: station, name, index, text (without\n"
     "its mark), mark (\"saved\", \"queued\", \"downloading\" or null) and url;\n"
     "a feed's entry also title, published, type, length, id and new (a sync\n"
     "would fetch it).\n"
     "Each station's lines come as soon as it and all before it are done.\n"
     "Fetch errors go to stderr as \"station: description\". Exit status 0\n"
     "when one of stations 0-10, or a station read from its feed in FEEDS, got\n"
     "an entry, 1 when none did.",
     runList},
    {"get", "K NAME",
     "Lists station K alone, then downloads its first entry whose\n"
     "text is NAME, or else whose date (first ten characters) is NAME, into\n"
     "the download folder under its save name. NAME may be given as list\n"
     "prints it, mark and blanks included. Station 0 has nothing to download:\n"
     "its broadcasts are opened from their own addresses. K is a station's\n"
     "number (1-12) or its key as FEEDS names it, in any letter case: pola,\n"
     "3zzz, boanova, vatikana, kubo, esret, verda, vento, esp, aktiva, vej,\n"
     "cxerizo. A download folder other than the program's own must exist.\n"
     "Prints the saved path; progress on stderr when it is a terminal. Exit\n"
     "status 0 when saved (or saved before), 1 when the station could not be\n"
     "read, there is no such entry, it failed or another ZelVarin is\n"
     "downloading it.",
     runGet, true},
    {"sync", "[K...] [--max N] [--dry-run] [--catch-up] [--notify]",
     "Lists stations K (numbers or keys as for get; none named: every station\n"
     "with a feed in FEEDS; one FEEDS turns off is told \"K is off\"), then\n"
     "downloads on each what is new: a feed's items neither saved nor in the\n"
     "history of what was had (a first sync: those newer than the newest\n"
     "saved, or the newest alone, the rest recorded as heard), at most N (5),\n"
     "oldest first, each as get does; an entry already saved is never fetched\n"
     "again, and one another ZelVarin is downloading is skipped. --catch-up\n"
     "records every item listed as heard and downloads nothing; --notify\n"
     "tells the desktop what was saved in one notification.\n"
     "Prints each saved path (--dry-run: each it would save, fetching none\n"
     "and recording nothing),\n"
     "then \"N saved, S skipped, M failed: ...\" on stderr, and the new entries\n"
     "--max left (\"; 3 more new on pola, left by --max 2\"). Exit status 0\n"
     "when nothing failed, 1 when a station could not be read or a download\n"
     "failed.",
     runSync, true},
    {"stations", "",
     "Prints every page each station reads, with the hosts of section HOSTS,\n"
     "or its feed, or \"off\" (section FEEDS): station TAB name TAB save-name\n"
     "prefix TAB host key TAB address, the host key being the HOSTS key that\n"
     "sets the address's host (\"-\" for none). Fetches nothing.",
     runStations},
    {"feeds",
     "[list | set K ADDRESS [--no-check] | off K | reset K | export [FILE] |\n"
     "       import FILE [--replace] [--dry-run]]",
     "What each station reads, and changing it in section FEEDS of zelvarin.ini,\n"
     "where every other line stays as it is. K is a station's number (0-12) or\n"
     "its key. list (the default) prints key TAB name TAB its feed, \"off\" or\n"
     "\"built-in pages\". set reads ADDRESS first (unless --no-check): a feed\n"
     "(RSS or Atom) is stored as given, or at its new address when it has moved\n"
     "for good; a web page, for the first feed its <link rel=\"alternate\">\n"
     "elements name, the others listed; prints the feed's title and how many\n"
     "audio items it lists. off turns the station off; reset takes its key\n"
     "away, back to its built-in pages. export writes the feeds as OPML (to\n"
     "stdout without FILE; stations turned off are not in it). import reads an\n"
     "OPML file and gives each subscription to the station its address or its\n"
     "text names, leaving a station that has another feed (--replace replaces);\n"
     "prints each change and \"not one of the stations: TITLE (ADDRESS)\";\n"
     "--dry-run writes nothing. Exit status 1 when the address gives no feed,\n"
     "a file cannot be read or written, or zelvarin.ini is refused.",
     runFeeds, true},
    {"help", "[COMMAND]", "Prints this help, or the help of one command.", nullptr},
};

// Ends with its own line break, so those who print it add none.
constexpr std::string_view kTryHelp = "Try 'zelvarin-cli --help'.\n";

// Prints text line by line with the indent before each: "a\nb" gives two indented lines, and a
// final line break would add no blank one. Empty text prints nothing.
void printIndented(std::ostream& out, std::string_view text, std::string_view indent) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    out << indent << text.substr(0, end) << '\n';
    // Without a further line break end is npos, and end + 1 would wrap to 0, remove nothing and
    // loop for ever; so the last line removes all that is left.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

void printUsageLine(std::ostream& out, const CommandInfo& command) {
  out << command.name;
  // The test avoids a trailing blank after a command without arguments, such as stations.
  if (!command.arguments.empty()) out << ' ' << command.arguments;
  out << '\n';
}

void printUsage(std::ostream& out) {
  out << "Usage: zelvarin-cli COMMAND [ARGUMENTS]\n"
         "       zelvarin-cli COMMAND --help\n"
         "       zelvarin-cli --help | --version\n\n"
         "Commands:\n";
  for (const CommandInfo& command : kCommands) {
    out << "  ";
    printUsageLine(out, command);
    printIndented(out, command.summary, "      ");
  }
  out << "\nSettings, the download folder (\"hozon\"), the hosts (section HOSTS) and\n"
         "the feeds (section FEEDS) come from the desktop program's zelvarin.ini.\n"
         "A wrong command line exits with status 2. SIGINT, SIGTERM and SIGHUP stop a command (a broken\n"
         "download is kept to be resumed once 1 MiB of it has arrived) with\n"
         "status 130, 143 and 129; one ignored when the command started (nohup)\n"
         "stays ignored. A closed pipe on stdout ends it quietly, as SIGPIPE ends\n"
         "a program (status 141). More in zelvarin-cli(1).\n";
}

void printCommandHelp(std::ostream& out, const CommandInfo& command) {
  out << "Usage: zelvarin-cli ";
  printUsageLine(out, command);
  out << '\n';
  printIndented(out, command.summary, "  ");
}

// Shared by the mistakes that run() and help() find themselves. It writes to stderr, so a script
// reading stdout gets no message among its data, and it returns the status for the caller to pass
// on.
int usageError(std::string_view problem) {
  std::cerr << "zelvarin-cli: " << problem << '\n' << kTryHelp;
  return kExitUsage;
}

// Matches the whole name, letter case included, and gives null for an unknown one. The pointer
// goes into the constant table, so it outlives the name that was looked up.
const CommandInfo* findCommand(std::string_view name) {
  for (const CommandInfo& command : kCommands)
    if (command.name == name) return &command;
  return nullptr;
}

bool isHelpOption(std::string_view word) { return word == "--help" || word == "-h"; }

// Answers "help", "--help" and, through run(), a command followed by a help option. Help that was
// asked for goes to stdout with status 0, while a wrong topic is a usage error on stderr with
// status 2.
int help(const std::vector<std::string>& topics) {
  if (topics.empty()) {
    printUsage(std::cout);
    return kExitDone;
  }
  if (topics.size() > 1) return usageError("help takes one command at most");
  // A help option as the topic stands for help itself, so "help --help" describes the help command
  // instead of failing as an unknown one.
  const CommandInfo* command = findCommand(isHelpOption(topics.front()) ? "help" : topics.front());
  if (!command) return usageError("no command '" + topics.front() + "'");
  printCommandHelp(std::cout, *command);
  return kExitDone;
}

// Settles what needs no settings first (help, version, mistakes in the first word) and only then
// builds the context and runs the command. The order of the tests matters: the known options must
// be met before the test for a leading dash, which refuses every other word that starts so.
int run(const std::vector<std::string>& words) {
  if (words.empty()) return usageError("no command given");
  const std::string& first = words.front();
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  // Both forms take a topic, so "--help get" works as "help get" does. Catching the word help here
  // also keeps its null run from being called below.
  if (isHelpOption(first) || first == "help") return help(rest);
  if (first == "--version") {
    if (!rest.empty()) return usageError("--version takes no arguments");
    std::cout << "zelvarin-cli " << kVersion << '\n';
    return kExitDone;
  }
  if (first.starts_with('-')) return usageError("unknown option '" + first + "'");
  const CommandInfo* command = findCommand(first);
  if (!command) return usageError("unknown command '" + first + "'");
  // A help option counts anywhere among the arguments: "get 3 --help" prints the help of get and
  // downloads nothing. It is looked for before the context exists, so help does not load the
  // settings or enter the working folder.
  for (const std::string& word : rest)
    if (isHelpOption(word)) return help({first});

  // Lives until run() returns, so the stop signals are handled from here through the whole
  // command. QCoreApplication must exist by now, which main() sees to.
  CliContext cli;
  // The command's own status counts only when no signal came: after SIGINT, which is 2, the result
  // is 130 even if the command returned 0.
  const int status = command->run(cli, rest);
  // Stopped by a signal: the shell's way of saying so.
  if (cli.stopSignal() != 0) return 128 + cli.stopSignal();
  // The command has already said what was wrong, so only the pointer to the help is added. For
  // get, sync and feeds it names the command's own help, for the others the program's.
  if (status == kExitUsage) {
    if (command->ownHelpOnMistake)
      std::cerr << "Try 'zelvarin-cli " << command->name << " --help'.\n";
    else
      std::cerr << kTryHelp;
  }
  return status;
}

// What the command printed must have reached stdout: a full disk is a
// failure, told with the reason the failed write got.
int withOutputWritten(StandardOutput& output, int status) {
  // Called once the command is over, so that a write failing only when the last output is flushed
  // still counts. The result is 0 or an errno value, which strerror turns into words.
  const int error = output.finish();
  // With the output written the status passes through unchanged, be it a success, a failure or a
  // signal's.
  if (error == 0) return status;
  std::cerr << "zelvarin-cli: cannot write the output: " << std::strerror(error) << '\n';
  // Replaces whatever status the command gave, even 0: a script must not take cut-off output for a
  // complete result.
  return kExitNothing;
}

}  // namespace
}  // namespace zelvarin

int main(int argc, char** argv) {
  // A file past the size limit (RLIMIT_FSIZE) is a failed write ("File too
  // large"), told as every other, not an end without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // Made before the application object and before anything is printed, and destroyed after both
  // the application and the context that run() builds.
  zelvarin::StandardOutput output;
  QCoreApplication application(argc, argv);
  // Set before run() builds the context, since Qt puts the application's name into its
  // application-specific standard paths.
  QCoreApplication::setApplicationName(QStringLiteral("ZelVarin"));
  std::vector<std::string> words;
  // The first argument is the program's own name, so mid(1) leaves the command and its words.
  // toStdString gives UTF-8, whatever the terminal's encoding.
  for (const QString& word : QCoreApplication::arguments().mid(1)) words.push_back(word.toStdString());
  // The run is an argument of the call, so it ends, and its context is destroyed, before
  // withOutputWritten looks at the output. Whatever was printed until then is covered by the
  // check.
  return zelvarin::withOutputWritten(output, zelvarin::run(words));
}
