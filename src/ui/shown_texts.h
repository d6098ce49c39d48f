// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own texts through Qt's translations.
#pragma once

#include <QString>

#include "text/own_text.h"

namespace zelvarin {

// One of the windows' own texts, marked in `context`, in the letters the
// listener chose.
QString shown(const char* context, const char* source);

// The core's texts, translated as the windows' own are.
class TranslatedTexts final : public Texts {
 public:
  std::string translate(const char* context, const char* source) const override;
};

}  // namespace zelvarin
