// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of zelvarin-cli get's progress line.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cli/progress_bar.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

// Compares whole progress lines built from the bytes received, the total and the speed; parts that
// are not known, such as the total or the time left, are left out of the line.
constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kMiB = 1024 * 1024;

struct LineCase {
  const char* name;
  std::int64_t received;
  std::int64_t total;  // -1: not known
  // 0 means no speed yet, which also leaves out the time left.
  double bytesPerSecond;
  const char* line;
};

class ProgressLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ProgressLineTest, ShowsSizesPercentSpeedAndTimeLeft) {
  EXPECT_EQ(progressLine(GetParam().received, GetParam().total, GetParam().bytesPerSecond), GetParam().line);
}

// Percent and time are cut, not rounded: 12.0 of 92.1 MiB is 13.03 %, and the remaining 80.1 MiB
// at 4.1 MiB/s take 19.5 s, shown as 0:19. The total picks the unit for both sizes, so one byte
// under 1 MiB still shows as 1024.0 KiB; the speed picks its own. 3999 s become 1:06:39.
INSTANTIATE_TEST_SUITE_P(
    Figures, ProgressLineTest,
    ::testing::Values(
        LineCase{"known", 12 * kMiB, 92 * kMiB + kMiB / 10, 4.1 * kMiB, "12.0 / 92.1 MiB  13 %  4.1 MiB/s  0:19 left"},
        LineCase{"beforeTheSpeed", 46 * kMiB, 92 * kMiB, 0, "46.0 / 92.0 MiB  50 %"},
        LineCase{"smallFileInKiB", 37 * kKiB + kKiB / 2, 60 * kKiB + kKiB / 2, 20 * kKiB,
                 "37.5 / 60.5 KiB  61 %  20.0 KiB/s  0:01 left"},
        LineCase{"justUnderOneMiB", 1000 * kKiB, kMiB - 1, 0, "1000.0 / 1024.0 KiB  97 %"},
        LineCase{"oneMiB", 0, kMiB, 0, "0.0 / 1.0 MiB  0 %"},
        LineCase{"slowSpeedInKiB", 2 * kMiB, 10 * kMiB, 512 * kKiB, "2.0 / 10.0 MiB  20 %  512.0 KiB/s  0:16 left"},
        LineCase{"overAnHourLeft", kMiB, 4000 * kMiB, kMiB, "1.0 / 4000.0 MiB  0 %  1.0 MiB/s  1:06:39 left"},
        LineCase{"done", 92 * kMiB, 92 * kMiB, 4 * kMiB, "92.0 / 92.0 MiB  100 %  4.0 MiB/s"},
        LineCase{"lengthUnknown", 3 * kMiB, -1, 2 * kMiB, "3.0 MiB  2.0 MiB/s"},
        LineCase{"lengthUnknownSmall", 300 * kKiB, -1, 0, "300.0 KiB"}, LineCase{"nothingYet", 0, -1, 0, "0.0 KiB"}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
