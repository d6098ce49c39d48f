// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QString>

namespace zelvarin {

// A path is bytes on disk and a QString is text: every conversion between
// the two goes through this pair, so that Qt, std::filesystem and the
// saved marks all name the same file.
QString qPath(const std::string& path);
std::string stdPath(const QString& path);

}  // namespace zelvarin
