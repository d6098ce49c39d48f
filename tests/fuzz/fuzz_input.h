// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

// What every fuzz target shares: the input cut into parts, and a check that
// stops the run on a broken rule so that libFuzzer keeps the input.

namespace zelvarin::fuzz {

// Parts of an input are separated by the ASCII record separator, a byte no
// page, setting or name the targets build on needs.
inline constexpr char kPartSeparator = '\x1e';

inline std::vector<std::string_view> splitInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string_view> parts;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (auto at = rest.find(kPartSeparator); at != std::string_view::npos; at = rest.find(kPartSeparator)) {
    parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  parts.push_back(rest);
  return parts;
}

// The part at `i`, or the empty text when the input has fewer.
inline std::string_view part(const std::vector<std::string_view>& parts, std::size_t i) {
  return i < parts.size() ? parts[i] : std::string_view{};
}

[[noreturn]] inline void broken(const char* rule, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, rule);
  std::abort();
}

}  // namespace zelvarin::fuzz

#define FUZZ_CHECK(rule) ((rule) ? (void)0 : ::zelvarin::fuzz::broken(#rule, __FILE__, __LINE__))
