// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_files/free_space.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "fakes/fakes.h"
#include "saved_files/free_space_label.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using testing::FakeDisk;

// Checks how a byte count and a cluster size become whole megabytes, then the text shown beside
// the folder. Clusters are grouped by 1024 and rounded half to even, then multiplied by the
// cluster size and divided by 1024, so the result can differ from a plain division of the bytes.
// One table expects the whole number with its label, a second the fraction that survives the last
// division. The last tests read a volume through the fake disk and group digits.
struct SpaceCase {
  const char* name;
  std::uint64_t bytesAvailable;
  std::uint64_t blockSize;
  std::int64_t megabytes;
  // Only the amount: the test adds the folder and the "(Free=...)" around it.
  std::string label;
};

class FreeSpaceTest : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(FreeSpaceTest, RoundsAndFormatsLikeTheLabel) {
  const auto& c = GetParam();
  const auto mb = megabytesFrom(c.bytesAvailable, c.blockSize);
  EXPECT_EQ(mb, c.megabytes);
  // The label is built from the computed mb, not from c.megabytes, so a rounding error shows up in
  // both expectations.
  EXPECT_EQ(freeSpaceLabel("/music/radio", mb, ","), "/music/radio  (Free=" + c.label + ")");
}

// Being 64 bits wide, it lifts products such as 100000 * MiB out of int, where they would
// overflow.
constexpr std::uint64_t MiB = 1024 * 1024;

// The label changes unit just above 100,000 MB: 100,001 / 1024 is 97.7 and shows as 98GB. The
// largest byte count gives 2^48 - 1 clusters of 64 KiB, which round to 2^38 kiloclusters and so
// 2^44 MB. A block size of 0 must give 0 rather than a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeSpaceTest,
    ::testing::Values(SpaceCase{"zero", 0, 4096, 0, "0MB"},
                      SpaceCase{"oneHundredThousand", 100000 * MiB, 1024, 100000, "100,000MB"},
                      SpaceCase{"oneHundredThousandOne", 100001 * MiB, 1024, 100001, "98GB"},
                      SpaceCase{"twelveThousand", 12345 * MiB, 1024, 12345, "12,345MB"},
                      // 4 KiB clusters: 3,160,320 clusters are 3,086.25 kiloclusters, so 3,086 of 4 MiB.
                      SpaceCase{"clusterQuantum", 12345 * MiB, 4096, 12344, "12,344MB"},
                      SpaceCase{"eightTerabytes", 8ull * 1024 * 1024 * MiB, 4096, 8388608, "8,192GB"},
                      // 1536 clusters of 512 bytes: 1.5 kiloclusters round to 2, the even one.
                      SpaceCase{"halfToEvenUp", 1536 * 512, 512, 1, "1MB"},
                      // 2560 clusters: 2.5 kiloclusters round to 2; 2 * 512 / 1024 = 1.
                      SpaceCase{"halfToEvenDown", 2560 * 512, 512, 1, "1MB"},
                      // With 1 KiB clusters nothing rounds a second time: 2.5 kiloclusters show 2 MB.
                      SpaceCase{"halfToEvenDownWholeKilobyteClusters", 2560 * 1024, 1024, 2, "2MB"},
                      SpaceCase{"unknownBlockSize", 5 * MiB, 0, 0, "0MB"},
                      SpaceCase{"hugeVolumeNoOverflow", ~0ull, 65536, 17592186044416, "17,179,869,184GB"}),
    testing::NamedCase());

// The free megabytes that changing the download folder weighs against its
// 100 MB: the kiloclusters rounded as for the label, the fraction kept.
struct ExactSpaceCase {
  const char* name;
  std::uint64_t clusters;
  std::uint64_t blockSize;
  double megabytes;
};
// GoogleTest finds this by the type's namespace and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const ExactSpaceCase& c, std::ostream* os) { *os << c.name; }

class ExactFreeSpaceTest : public ::testing::TestWithParam<ExactSpaceCase> {};

TEST_P(ExactFreeSpaceTest, KeepsTheFractionOfTheLastDivision) {
  const auto& c = GetParam();
  // Multiplying by the block size makes the bytes a whole number of clusters. The doubles can be
  // compared exactly because the expected fractions, .5 and .25, have exact binary forms.
  EXPECT_EQ(exactMegabytesFrom(c.clusters * c.blockSize, c.blockSize), c.megabytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactFreeSpaceTest,
                         ::testing::Values(ExactSpaceCase{"halfMegabyteShort", 199 * 1024, 512, 99.5},
                                           ExactSpaceCase{"exactlyOneHundred", 200 * 1024, 512, 100.0},
                                           ExactSpaceCase{"quarterOfAMegabyte", 1024, 256, 0.25},
                                           // 24.5 kiloclusters of 4 KiB: 24, the even one, so 96 MB and not 100.
                                           ExactSpaceCase{"halfToEvenDownBelowTheMark", 24 * 1024 + 512, 4096, 96.0},
                                           // 25.5 kiloclusters: 26, so 104 MB.
                                           ExactSpaceCase{"halfToEvenUpAboveTheMark", 25 * 1024 + 512, 4096, 104.0}),
                         testing::NamedCase());

// A volume that can't be read counts as 0 MB, the same as a full one. The second half sets 3 MiB
// in 1 KiB clusters: 3072 clusters, 3 kiloclusters, 3 MB.
TEST(FreeSpace, UnknownVolumeIsZero) {
  FakeDisk disk;
  disk.freeSpace.reset();
  EXPECT_EQ(freeMegabytes("/nowhere", disk), 0);
  disk.freeSpace = VolumeSpace{3 * MiB, 1024};
  EXPECT_EQ(freeMegabytes("/anywhere", disk), 3);
}

// Groups are counted from the right, and 999 gets no separator in front. The separator is a string
// since a no-break space takes more than one byte in UTF-8.
TEST(GroupDigits, UsesTheGivenSeparator) {
  EXPECT_EQ(groupDigits(0, ","), "0");
  EXPECT_EQ(groupDigits(999, ","), "999");
  EXPECT_EQ(groupDigits(1000, "."), "1.000");
  EXPECT_EQ(groupDigits(1234567, "\u00a0"), "1\u00a0234\u00a0567");
}

}  // namespace
}  // namespace zelvarin
