// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A large page in the form broadcasters' archive pages take: ordinary
// markup with anchors to MP3 files spread evenly through it.

#include <cstddef>
#include <string>

namespace zelvarin::bench {

// `bytes` bytes holding `links` anchors.
std::string bigPage(std::size_t bytes, int links);

}  // namespace zelvarin::bench
