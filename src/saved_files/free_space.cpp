// SPDX-License-Identifier: GPL-3.0-or-later
// The free space of a volume in megabytes, by the program's rounding.

#include "saved_files/free_space.h"

#include "app/services.h"

namespace zelvarin {

namespace {
// Division rounded to the nearest whole number, a half to the even one.
std::uint64_t divideRoundingHalfEven(std::uint64_t value, std::uint64_t divisor) {
  const std::uint64_t quotient = value / divisor;
  const std::uint64_t rest = value % divisor;
  const std::uint64_t twice = rest * 2;
  if (twice > divisor || (twice == divisor && quotient % 2 == 1)) return quotient + 1;
  return quotient;
}

// Free kiloclusters (rounded) times the cluster size: the free space in
// KiB, as the megabyte figures are made from it. It stays far below 2^64
// for any real volume: even 2^64 bytes free gives 2^54 at most.
std::uint64_t freeKilobytes(std::uint64_t bytesAvailable, std::uint64_t blockSize) {
  return divideRoundingHalfEven(bytesAvailable / blockSize, 1024) * blockSize;
}
}  // namespace

std::int64_t megabytesFrom(std::uint64_t bytesAvailable, std::uint64_t blockSize) {
  if (blockSize == 0) return 0;
  return static_cast<std::int64_t>(divideRoundingHalfEven(freeKilobytes(bytesAvailable, blockSize), 1024));
}

double exactMegabytesFrom(std::uint64_t bytesAvailable, std::uint64_t blockSize) {
  if (blockSize == 0) return 0;
  return static_cast<double>(freeKilobytes(bytesAvailable, blockSize)) / 1024.0;
}

std::int64_t freeMegabytes(std::string_view downloadFolder, Disk& disk) {
  const auto space = disk.space(std::string(downloadFolder));
  return space ? megabytesFrom(space->bytesAvailable, space->blockSize) : 0;
}

std::int64_t gigabytesFrom(std::int64_t megabytes) {
  return static_cast<std::int64_t>(divideRoundingHalfEven(static_cast<std::uint64_t>(megabytes), 1024));
}

}  // namespace zelvarin
