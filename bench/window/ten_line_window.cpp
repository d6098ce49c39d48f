// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the main window's start: a Qt Widgets window with a
// label and a button, as ten lines of Qt make it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("ten lines"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Saluton")));
  layout->addWidget(new QPushButton(QStringLiteral("Fermu")));
  window.show();
  return application.exec();
}
