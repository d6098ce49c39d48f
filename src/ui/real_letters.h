// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the letters ĉ ĝ ĥ ĵ ŝ ŭ for the program's own texts.
#pragma once

#include <QTranslator>

namespace zelvarin {

// The built-in Esperanto translation, which writes the program's own texts
// in the letters ĉ ĝ ĥ ĵ ŝ ŭ instead of the x-system. Only this choice loads
// it, never the system's locale. Loading or removing it makes every window
// retranslate itself (QEvent::LanguageChange).
class RealLetters {
 public:
  // Loads the translation when `on`, removes it otherwise; false when the
  // translation cannot be loaded (the texts then stay as written).
  bool choose(bool on);
  bool chosen() const { return chosen_; }

 private:
  QTranslator translator_;
  bool chosen_ = false;
};

}  // namespace zelvarin
