// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace zelvarin {

class CliContext;

// `zelvarin-cli stations`: every page each station's lister reads, after
// the HOSTS settings, as
//   station TAB name TAB save-name prefix TAB host key TAB page address
// so that a user sees which host key to point elsewhere when a broadcaster
// moves. Fetches nothing.
int runStations(CliContext& cli, const std::vector<std::string>& args);

}  // namespace zelvarin
