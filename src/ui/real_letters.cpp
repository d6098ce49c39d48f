// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the letters ĉ ĝ ĥ ĵ ŝ ŭ for the program's own texts.

#include "ui/real_letters.h"

#include <QCoreApplication>

namespace zelvarin {

namespace {
// Built into the program from translations/zelvarin_eo.ts.
constexpr const char* kTranslation = ":/i18n/zelvarin_eo.qm";
}  // namespace

bool RealLetters::choose(bool on) {
  if (on == chosen_) return true;
  if (!on) {
    QCoreApplication::removeTranslator(&translator_);
    chosen_ = false;
    return true;
  }
  if (translator_.isEmpty() && !translator_.load(QString::fromLatin1(kTranslation))) return false;
  chosen_ = QCoreApplication::installTranslator(&translator_);
  return chosen_;
}

}  // namespace zelvarin
