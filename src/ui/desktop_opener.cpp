// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's "open", through xdg-open.

#include "ui/desktop_opener.h"

#include <QProcess>

#include "platform/path_text.h"

namespace zelvarin {

void DesktopOpener::open(const QString& argument) const {
  // The opener would read a leading "-" as an option of its own.
  if (argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) return;
  QProcess::startDetached(program_, {argument});
}

void DesktopOpener::openUrl(const std::string& address) { open(QString::fromStdString(address)); }

void DesktopOpener::openFile(const std::string& path) { open(qPath(path)); }

}  // namespace zelvarin
