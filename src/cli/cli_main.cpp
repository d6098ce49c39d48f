// zelvarin-cli: the listing and the downloads of ZelVarin for terminals and
// scripts, on the desktop program's core, settings and host keys.
//
// Adding a command: write `int runX(CliContext&, const std::vector<std::string>&)`
// in src/cli/x_command.{h,cpp}, include its header below and add its line to
// kCommands. A command checks its own arguments; on a wrong command line it
// says what is wrong on stderr and returns kExitUsage, and the usage text
// follows.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>

#include "cli/cli_context.h"
#include "cli/get_command.h"
#include "cli/list_command.h"

namespace zelvarin {
namespace {

struct CommandInfo {
  std::string_view name;
  std::string_view arguments;  // as the usage shows them, after the name
  std::string_view summary;
  CliCommand run;
};

constexpr CommandInfo kCommands[] = {
    {"list", "",
     "Reads every station's pages and prints each list entry as\n"
     "      station TAB entry TAB text TAB URL   (stations 0-12, entries from 0, UTF-8).\n"
     "      Fetch errors go to stderr as \"station: description\". Exit status 0\n"
     "      when one of stations 0-10 got an entry, 1 when none did.",
     runList},
    {"get", "K NAME",
     "Lists as above, then downloads the first entry of station K (1-12) whose\n"
     "      text without its mark is NAME, or else whose date (first ten characters)\n"
     "      is NAME, into the download folder under its save name. Prints the saved\n"
     "      path; progress on stderr when it is a terminal. Exit status 0 when\n"
     "      saved (or saved before), 1 when there is no such entry or it failed.",
     runGet},
};

void printUsage(std::ostream& out) {
  out << "Usage: zelvarin-cli COMMAND [ARGUMENTS]\n"
         "       zelvarin-cli --help\n\n"
         "Commands:\n";
  for (const CommandInfo& command : kCommands) {
    out << "  " << command.name;
    if (!command.arguments.empty()) out << ' ' << command.arguments;
    out << "\n      " << command.summary << '\n';
  }
  out << "\nSettings, the download folder (\"hozon\") and the hosts (section HOSTS)\n"
         "come from the desktop program's zelvarin.ini. A wrong command line exits\n"
         "with status 2.\n";
}

int usageError(std::string_view problem) {
  if (!problem.empty()) std::cerr << "zelvarin-cli: " << problem << "\n\n";
  printUsage(std::cerr);
  return kExitUsage;
}

int run(const std::vector<std::string>& words) {
  if (words.empty()) return usageError("no command given");
  if (words.front() == "--help" || words.front() == "-h") {
    if (words.size() > 1) return usageError("--help takes no arguments");
    printUsage(std::cout);
    return kExitDone;
  }
  for (const CommandInfo& command : kCommands) {
    if (words.front() != command.name) continue;
    CliContext cli;
    const int status = command.run(cli, {words.begin() + 1, words.end()});
    if (status == kExitUsage) {
      std::cerr << '\n';
      printUsage(std::cerr);
    }
    return status;
  }
  return usageError("unknown command '" + words.front() + "'");
}

}  // namespace
}  // namespace zelvarin

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("ZelVarin"));
  std::vector<std::string> words;
  for (const QString& word : QCoreApplication::arguments().mid(1)) words.push_back(word.toStdString());
  return zelvarin::run(words);
}
