#pragma once

#include "app/services.h"

namespace zelvarin {

// The desktop's "open", through QDesktopServices; its answer is ignored.
class DesktopOpener final : public Desktop {
 public:
  void openUrl(const std::string& address) override;
  void openFile(const std::string& path) override;
};

}  // namespace zelvarin
