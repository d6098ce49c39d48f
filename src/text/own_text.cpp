// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own texts as written.

#include "text/own_text.h"

namespace zelvarin {

namespace {
class Untranslated final : public Texts {
 public:
  std::string translate(const char* /*context*/, const char* source) const override { return source; }
};
}  // namespace

const Texts& untranslatedTexts() {
  static const Untranslated texts;
  return texts;
}

}  // namespace zelvarin
