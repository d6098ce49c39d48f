// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli's messages and questions, on stderr.

#include "cli/terminal_prompter.h"

#include <iostream>

#include "cli/terminal_text.h"

namespace zelvarin {

void TerminalPrompter::message(const std::string& text) {
  if (station_) std::cerr << *station_ << ": ";
  std::cerr << terminalText(text) << '\n';
}

bool TerminalPrompter::ask(const std::string& text) {
  message(text);
  return false;
}

}  // namespace zelvarin
