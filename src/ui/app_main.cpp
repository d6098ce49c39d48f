#include <QApplication>

#include "ui/program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZelVarin"));
  return zelvarin::runProgram(application);
}
