// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>

#include "app/services.h"

namespace zelvarin {

// The desktop's "open": the desktop's opener program (xdg-open) started
// with the address or the file path as its one argument, exactly as given,
// with no shell in between. Its answer is ignored.
class DesktopOpener final : public Desktop {
 public:
  explicit DesktopOpener(QString program = QStringLiteral("xdg-open")) : program_(std::move(program)) {}

  void openUrl(const std::string& address) override;
  void openFile(const std::string& path) override;

 private:
  void open(const QString& argument) const;

  QString program_;
};

}  // namespace zelvarin
