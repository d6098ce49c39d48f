// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/services.h"

namespace zelvarin {

// A terminal has no default programs to hand things to: what the desktop
// would open is written to stdout, one per line, for the caller to use.
class TerminalDesktop final : public Desktop {
 public:
  void openUrl(const std::string& address) override;
  void openFile(const std::string& path) override;
};

}  // namespace zelvarin
