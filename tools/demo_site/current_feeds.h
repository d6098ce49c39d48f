// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's current podcast feeds: RSS 2.0 and Atom as broadcasters write
// them today, for the stations a FEEDS section points at them.
#pragma once

#include <vector>

#include "app/hosts.h"
#include "pages.h"

namespace zelvarin::demo {

// One page for each of demoFeeds(), listing its broadcasts newest first.
std::vector<Page> currentFeedPages(const Hosts& hosts);

}  // namespace zelvarin::demo
