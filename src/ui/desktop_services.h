// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/app_context.h"
#include "platform/network_services.h"
#include "platform/storage_disk.h"
#include "platform/system_clock.h"
#include "ui/desktop_opener.h"
#include "ui/message_prompter.h"
#include "ui/shown_texts.h"

namespace zelvarin {

// The desktop program's real services: the network, the desktop's "open",
// message boxes, the disk, the clock and the translated texts.
struct DesktopServices {
  NetworkServices network;
  DesktopOpener desktop;
  MessagePrompter prompter;
  StorageDisk disk;
  SystemClock clock;
  TranslatedTexts texts;

  AppContext contextFor(SharedState& state, Settings& settings) {
    return AppContext{state, settings, network.pages, network.transfer, desktop, prompter, disk, clock, texts};
  }
};

}  // namespace zelvarin
