// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own texts, as the windows show them, and their translations.
#pragma once

#include <string>

namespace zelvarin {

// Marks one of the program's own texts for the translations and gives it
// back as written (x-system); the front end translates it in `context` when
// it shows it. lupdate reads ownText as QT_TRANSLATE_NOOP.
constexpr const char* ownText(const char* /*context*/, const char* source) { return source; }

// What a listener reads for the program's own texts. A text the core
// composes (a message with a path inside) is made of translated pieces: the
// translation never sees a name from a page, a feed or the disk.
class Texts {
 public:
  virtual ~Texts() = default;
  // The text shown for `source`, one of the texts marked in `context`.
  // lupdate finds calls of translate with literal texts by itself.
  virtual std::string translate(const char* context, const char* source) const = 0;
};

// The texts as written: zelvarin-cli's, and the core's where no front end
// translates.
const Texts& untranslatedTexts();

}  // namespace zelvarin
