// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's context over the real network code and a real disk, with a
// temporary download folder in the save-name mode: what the window tests
// that talk to a loopback broadcaster build the main window on.

#include <QNetworkAccessManager>

#include "app/app_context.h"
#include "fakes/fakes.h"
#include "platform/network_page_source.h"
#include "platform/network_transfer.h"
#include "platform/storage_disk.h"

namespace zelvarin::testing {

struct NetworkedApp {
  NetworkedApp() {
    state.downloadMode = DownloadMode::SavePath;
    state.downloadFolder = folder.str();
  }

  TempFolder folder;
  SharedState state;
  MemorySettingsStore store;
  Settings settings{store};
  QNetworkAccessManager network;
  NetworkPageSource pages{network};
  NetworkTransfer transfer{network};
  FakeDesktop desktop;
  FakePrompter prompter;
  StorageDisk disk;
  FakeClock clock;
  AppContext app{state, settings, pages, transfer, desktop, prompter, disk, clock};
};

}  // namespace zelvarin::testing
