// SPDX-License-Identifier: GPL-3.0-or-later
// The free space of a volume in megabytes, from its free bytes and block
// size, by the program's rounding.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelvarin {

class Disk;

// Free megabytes from the volume's figures: clusters / 1024 and then
// cluster bytes * that / 1024, each rounded half to even. 0 when unknown.
std::int64_t megabytesFrom(std::uint64_t bytesAvailable, std::uint64_t blockSize);
std::int64_t freeMegabytes(std::string_view downloadFolder, Disk& disk);
// The same figure with the fraction of the last division kept (the file
// manager's free-space check); 0 when unknown.
double exactMegabytesFrom(std::uint64_t bytesAvailable, std::uint64_t blockSize);
// Megabytes / 1024, rounded half to even.
std::int64_t gigabytesFrom(std::int64_t megabytes);

}  // namespace zelvarin
