#include "ui/message_prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace zelvarin {

void MessagePrompter::message(const std::string& text) {
  QMessageBox::information(parent_, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok);
}

bool MessagePrompter::ask(const std::string& text) {
  return QMessageBox::question(parent_, QApplication::applicationName(), QString::fromStdString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace zelvarin
