// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between paths on disk and Qt's text.

#include "platform/path_text.h"

#include <QByteArray>
#include <QFile>

namespace zelvarin {

QString qPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string stdPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace zelvarin
