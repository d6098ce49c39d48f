// SPDX-License-Identifier: GPL-3.0-or-later
// How the problems of the settings file are found and told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvarin {

// One problem line for each section of the settings text named one letter
// away from `section` (such as [HOST] for [HOSTS]; letter case never counts,
// so [hosts] is HOSTS itself), once per name:
//   [HOST] is not a section ZelVarin reads; did you mean [HOSTS]?
// Every section reader calls it with its own section's name.
std::vector<std::string> misnamedSectionProblems(std::string_view iniText, std::string_view section);

// A problem as the user is told it: after the full path of the settings
// file it was found in, "/home/u/.config/zelvarin.ini: HOSTS: ...".
std::string settingsProblemText(std::string_view settingsFile, std::string_view problem);

}  // namespace zelvarin
