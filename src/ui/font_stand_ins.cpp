// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the fonts the windows were drawn with.

#include "ui/font_stand_ins.h"

#include <QFont>
#include <QStringList>

namespace zelvarin {

// Each call ties a family name the windows ask for to installed families, in order of preference.
// For Century, C059 comes before Liberation Serif.
void installFontStandIns() {
  const QStringList gothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
  // The full-width and the ASCII spelling are separate keys, so both get the list.
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothic);
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
  QFont::insertSubstitutions(QStringLiteral("Courier"), {QStringLiteral("Liberation Mono")});
  QFont::insertSubstitutions(QStringLiteral("Century"), {QStringLiteral("C059"), QStringLiteral("Liberation Serif")});
}

}  // namespace zelvarin
