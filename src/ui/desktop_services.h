// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/app_context.h"
#include "platform/network_services.h"
#include "platform/storage_disk.h"
#include "platform/system_clock.h"
#include "ui/desktop_opener.h"
#include "ui/message_prompter.h"

namespace zelvarin {

// The desktop program's real services: the network, the desktop's "open",
// message boxes, the disk and the clock.
struct DesktopServices {
  NetworkServices network;
  DesktopOpener desktop;
  MessagePrompter prompter;
  StorageDisk disk;
  SystemClock clock;

  AppContext contextFor(SharedState& state, Settings& settings) {
    return AppContext{state, settings, network.pages, network.transfer, desktop, prompter, disk, clock};
  }
};

}  // namespace zelvarin
