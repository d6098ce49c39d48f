// Page and server text made safe to show in a terminal.

#include "cli/terminal_text.h"

#include <QString>

namespace zelvarin {

std::string terminalText(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (QChar& c : shown)
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f)) c = QLatin1Char(' ');
  return shown.toStdString();
}

}  // namespace zelvarin
