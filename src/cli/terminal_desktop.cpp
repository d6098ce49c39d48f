#include "cli/terminal_desktop.h"

#include <iostream>

namespace zelvarin {

void TerminalDesktop::openUrl(const std::string& address) { std::cout << address << '\n'; }

void TerminalDesktop::openFile(const std::string& path) { std::cout << path << '\n'; }

}  // namespace zelvarin
