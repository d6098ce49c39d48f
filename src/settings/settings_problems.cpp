// SPDX-License-Identifier: GPL-3.0-or-later
// The settings problems that every section reader tells alike.

#include "settings/settings_problems.h"

#include <algorithm>

#include "settings/ini_text.h"
#include "settings/near_names.h"
#include "text/text.h"

namespace zelvarin {

// Words the problem lines shared by the section readers: near-miss section names are gathered
// first, without repeats, and then each is turned into one line.
std::vector<std::string> misnamedSectionProblems(std::string_view iniText, std::string_view section) {
  std::vector<std::string> near;
  for (const std::string& name : iniSections(iniText))
    if (oneLetterAway(name, section) &&
        std::none_of(near.begin(), near.end(), [&](const std::string& seen) { return equalsIgnoringCase(seen, name); }))
      near.push_back(name);
  std::vector<std::string> problems;
  problems.reserve(near.size());
  for (const std::string& name : near)
    problems.push_back("[" + name + "] is not a section ZelVarin reads; did you mean [" + std::string(section) + "]?");
  return problems;
}

std::string settingsProblemText(std::string_view settingsFile, std::string_view problem) {
  return std::string(settingsFile) + ": " + std::string(problem);
}

}  // namespace zelvarin
