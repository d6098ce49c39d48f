// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/services.h"

namespace zelvarin {

// Volumes and free space through QStorageInfo.
class StorageDisk final : public Disk {
 public:
  std::optional<VolumeSpace> space(const std::string& path) override;
  std::vector<Volume> volumes() override;
  std::string volumeRoot(const std::string& path) override;
  bool isFile(const std::string& path) override;
};

}  // namespace zelvarin
