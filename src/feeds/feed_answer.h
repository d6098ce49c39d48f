// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a fetched answer's body is a feed's at all, by its HTTP status.
#pragma once

#include <string>

#include "app/services.h"

namespace zelvarin {

// A feed is its answer's body only when the answer is a success; a page of
// the built-in listers counts whatever its status. A 304 answers a
// conditional request: the feed has not changed, which is no failure. A
// source that tells no status (0) is taken at its word.
bool isFeedAnswer(int status);

// "HTTP 404 Not Found": the status and its reason, as the user is told.
std::string statusText(const Page& page);

}  // namespace zelvarin
