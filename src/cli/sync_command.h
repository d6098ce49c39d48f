// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli sync: download what the followed stations have new.
#pragma once

#include <string>
#include <vector>

namespace zelvarin {

class CliContext;

// `zelvarin-cli sync [K...] [--max N] [--dry-run]`: lists the named
// stations (by number or key; one turned off in FEEDS is told and left
// out; none named: every station with a feed in FEEDS), then downloads on
// each what a listener has not heard yet (entriesToSync, at most N, 5
// unless told), one after another, each as get does and never one already
// saved. An entry another ZelVarin is downloading is told and skipped.
// Prints each saved path (with --dry-run, each it would save, and fetches
// no broadcast), then one summary line on stderr, which also counts the new
// entries --max left. Exit 0 when nothing failed, 1 when a station could
// not be read or a download failed.
int runSync(CliContext& cli, const std::vector<std::string>& args);

}  // namespace zelvarin
