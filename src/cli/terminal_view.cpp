/*
 * Draws a download's byte count on a terminal's stderr, each call rewriting the same line until
 * hideProgress ends it.
 */
#include "cli/terminal_view.h"

#include <unistd.h>

#include <iostream>

namespace zelvarin {

TerminalView::TerminalView() : showsProgress_(::isatty(STDERR_FILENO) == 1) {}

void TerminalView::showProgress(std::int64_t received, std::int64_t total) {
  if (!showsProgress_) return;
  std::cerr << "\r" << received;
  if (total >= 0) std::cerr << " / " << total;
  std::cerr << " bytes" << std::flush;
  progressShown_ = true;
}

void TerminalView::hideProgress() {
  // With no count drawn since the last call, a newline here would leave a stray blank line.
  if (!progressShown_) return;
  std::cerr << '\n';
  progressShown_ = false;
}

}  // namespace zelvarin
