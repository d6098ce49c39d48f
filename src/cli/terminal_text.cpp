// SPDX-License-Identifier: GPL-3.0-or-later
// Page and server text made safe to show in a terminal.

#include "cli/terminal_text.h"

#include <QString>

#include "text/control_characters.h"

namespace zelvarin {

std::string terminalText(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (QChar& c : shown)
    if (isControlOrBidi(c.unicode())) c = QLatin1Char(' ');
  return shown.toStdString();
}

}  // namespace zelvarin
