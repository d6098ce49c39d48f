// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace zelvarin {

class CliContext;

// `zelvarin-cli list [--json]`: one listing pass as the window's "Listu (&L)"
// runs it, then every entry on stdout as
//   station TAB entry index TAB entry text TAB URL
// or, with --json, as one JSON object a line (station, name, index, text
// without its mark, mark, url). Exit 0 when one of stations 0 to 10, or a
// station read from its feed in FEEDS, got an entry, else 1.
int runList(CliContext& cli, const std::vector<std::string>& args);

}  // namespace zelvarin
