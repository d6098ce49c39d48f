// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's own command-line options.

#include "ui/window_options.h"

#include <cstdio>
#include <string_view>

#include "app/version.h"

namespace zelvarin {

namespace {

// Scans the arguments for a help or version word, writes the answer to the given stream and turns
// the success of that write into an exit status.
constexpr std::string_view kHelp =
    "Usage: zelvarin [--help | --version]\n"
    "\n"
    "ZelVarin lists the past broadcasts of thirteen Esperanto-language internet\n"
    "radio stations, plays them through the desktop and downloads them.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Settings are read from zelvarin.ini in $XDG_CONFIG_HOME (else ~/.config).\n"
    "Qt's own options, such as -platform NAME, are accepted as well.\n"
    "More in zelvarin(1); zelvarin-cli(1) lists and downloads from a terminal.\n";

int printed(std::ostream& out) {
  // Both buffers are emptied before the status is chosen, so output that fails only on flushing,
  // as on a full disk, gives 1 instead of 0.
  out.flush();
  return out && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

std::optional<int> answerWindowOptions(std::span<char* const> args, std::ostream& out) {
  // Starts past the program's own name; the first match wins, so "--version --help" prints the
  // version.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "--help" || word == "-h") {
      out << kHelp;
      return printed(out);
    }
    if (word == "--version") {
      out << "zelvarin " << kVersion << '\n';
      return printed(out);
    }
  }
  return std::nullopt;
}

}  // namespace zelvarin
