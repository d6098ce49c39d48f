// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network_services.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zelvarin {
namespace {

// The window and zelvarin-cli both build these; every other test gives its
// page source a short deadline of its own.
TEST(NetworkServices, APageMayTakeAMinuteFromTheMomentItWasAskedFor) {
  NetworkServices services;
  EXPECT_EQ(services.pages.deadline(), std::chrono::seconds(60));
}

}  // namespace
}  // namespace zelvarin
