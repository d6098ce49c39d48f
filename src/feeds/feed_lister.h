// SPDX-License-Identifier: GPL-3.0-or-later
// The lister of a station that reads a current feed.
#pragma once

#include "listing/lister.h"

namespace zelvarin {

// A station with a feed in section FEEDS: the items of that podcast feed
// with an audio enclosure, named by the station's naming rule.
void listFeed(ListerContext& ctx);

}  // namespace zelvarin
