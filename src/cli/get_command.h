// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace zelvarin {

class CliContext;

// `zelvarin-cli get K NAME`: one listing pass, then the first entry of
// station K (1 to 12, or its key: "pola") whose text without its mark is NAME, or else whose
// first ten characters are NAME, downloaded under its save name as a
// queued download is (not opened). The saved path goes to stdout; exit 0
// when it is saved, or was saved already; 1 when there is no such entry or
// the download failed or another ZelVarin is downloading it (the reason on
// stderr).
int runGet(CliContext& cli, const std::vector<std::string>& args);

}  // namespace zelvarin
