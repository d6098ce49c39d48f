// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli's "open": what the desktop would be handed goes to stdout.

#include "cli/terminal_desktop.h"

#include <iostream>

#include "cli/terminal_text.h"

namespace zelvarin {

void TerminalDesktop::openUrl(const std::string& address) { std::cout << terminalText(address) << '\n'; }

void TerminalDesktop::openFile(const std::string& path) { std::cout << terminalText(path) << '\n'; }

}  // namespace zelvarin
