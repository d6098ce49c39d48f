// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/app_context.h"
#include "fakes/fakes.h"

namespace zelvarin::testing {

// A whole AppContext over the fakes, for tests that drive a window or a
// command end to end without the network or the desktop.
struct FakeApp {
  // The core's texts as given (the window's translation, say); as written
  // by default.
  explicit FakeApp(const Texts& texts = untranslatedTexts())
      : app{state, settings, pages, transfer, desktop, prompter, disk, clock, texts} {}
  FakeApp(const FakeApp&) = delete;
  FakeApp& operator=(const FakeApp&) = delete;

  SharedState state;
  MemorySettingsStore store;
  Settings settings{store};
  FakePageSource pages;
  FakeTransfer transfer;
  FakeDesktop desktop;
  FakePrompter prompter;
  FakeDisk disk;
  FakeClock clock;
  AppContext app;
};

}  // namespace zelvarin::testing
