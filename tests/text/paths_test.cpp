// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/paths.h"

#include <gtest/gtest.h>

namespace zelvarin {
namespace {

// Checks that a folder path ends in exactly one separator, with an empty path becoming "/" and "/"
// itself left unchanged.
TEST(WithTrailingSeparator, AppendsTheSeparatorOnce) {
  EXPECT_EQ(withTrailingSeparator("/music/radio"), "/music/radio/");
  EXPECT_EQ(withTrailingSeparator("/music/radio/"), "/music/radio/");
  EXPECT_EQ(withTrailingSeparator(""), "/");
  EXPECT_EQ(withTrailingSeparator("/"), "/");
}

}  // namespace
}  // namespace zelvarin
