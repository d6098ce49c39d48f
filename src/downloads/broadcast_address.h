// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zelvarin {

// Addresses taken from a page are handed on only in the forms a broadcast
// has; anything else (file:, a relative path, a desktop launcher) could make
// the desktop run or show something that is not a broadcast.

// http, https, mms, mmsh or rtsp, followed by "://" (letter case aside).
bool isBroadcastAddress(std::string_view address);

// http or https, followed by "://": the addresses that are downloaded.
bool isDownloadAddress(std::string_view address);

}  // namespace zelvarin
