// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names for the cases of parameterised suites. GoogleTest would otherwise
// number them, and ctest would show their bytes, heap pointers included,
// so a name would change from build to build and could not be re-run.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace zelvarin::testing {

// A case name from free text: letters and digits stay, every other byte
// becomes '_'. Empty text is "Empty".
inline std::string caseNameFrom(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name(text);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The generator for cases that carry their own `name`.
struct NamedCase {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace zelvarin::testing
