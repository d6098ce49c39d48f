// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes and fonts as the windows were drawn: twips and point sizes.
#pragma once

#include <QFont>
#include <QString>

namespace zelvarin {

// The window was drawn in twips: 15 to a pixel at 96 dpi.
constexpr int px(int twips) { return twips / 15; }

// A font by family name and point size; fontconfig stands in the metric
// twins the set-up installs for the classic names.
inline QFont fontOf(const char* family, qreal points) {
  QFont font(QString::fromUtf8(family));
  font.setPointSizeF(points);
  return font;
}

}  // namespace zelvarin
