// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message boxes.

#include "ui/message_prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace zelvarin {

namespace {
// Texts can carry names from pages or the disk: never read them as markup.
QMessageBox::StandardButton show(QWidget* parent, const std::string& text, QMessageBox::Icon icon,
                                 QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QApplication::applicationName(), QString::fromStdString(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

QWidget* MessagePrompter::owner() const {
  // The window in front owns the box: the file manager while the main window hides.
  if (QWidget* active = QApplication::activeWindow()) return active;
  return parent_;
}

void MessagePrompter::message(const std::string& text) {
  show(owner(), text, QMessageBox::Information, QMessageBox::Ok);
}

bool MessagePrompter::ask(const std::string& text) {
  return show(owner(), text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace zelvarin
