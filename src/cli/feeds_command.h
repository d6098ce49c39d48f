// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace zelvarin {

class CliContext;

// `zelvarin-cli feeds`: what each station reads (section FEEDS), and the
// changes to it: set, off, reset, export and import of OPML. Every change
// is made in zelvarin.ini's text as it stands (withFeedChanges).
int runFeeds(CliContext& cli, const std::vector<std::string>& args);

}  // namespace zelvarin
