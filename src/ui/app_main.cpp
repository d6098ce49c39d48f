// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's entry point.

#include <iostream>
#include <span>

#include <QApplication>

#include "ui/program.h"
#include "ui/program_identity.h"
#include "ui/window_options.h"

int main(int argc, char** argv) {
  // Before the QApplication, which would need a display.
  if (const auto status = zelvarin::answerWindowOptions(std::span(argv, static_cast<std::size_t>(argc)), std::cout))
    return *status;
  QApplication application(argc, argv);
  zelvarin::identifyProgram();
  return zelvarin::runProgram(application);
}
