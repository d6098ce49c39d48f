// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own texts through Qt's translations.

#include "ui/shown_texts.h"

#include <QCoreApplication>

namespace zelvarin {

QString shown(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

std::string TranslatedTexts::translate(const char* context, const char* source) const {
  return shown(context, source).toStdString();
}

}  // namespace zelvarin
