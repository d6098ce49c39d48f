// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "app/app_context.h"
#include "downloads/partial_file.h"

namespace zelvarin {

// No broadcast is this large; an endless body stops here unless the
// transfer is given another cap.
inline constexpr std::int64_t kLargestBroadcast = std::int64_t{2} * 1024 * 1024 * 1024;

// Downloads the request's URL into its held partial file (the request's
// sink and resume point are set here), continuing the bytes an earlier try
// left there when the server still has the same file, within `largest`
// bytes, announced or received, and the room of the volume of `folder`
// (counting only the bytes still missing). On a failure or a cancel the
// partial file is settled: kept for a later try when resumable, else
// removed. On success it holds the whole body.
TransferOutcome transferInto(AppContext& app, PartialFile& partial, const std::string& folder, TransferRequest request,
                             std::int64_t largest = kLargestBroadcast);

}  // namespace zelvarin
