#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvarin {

// The INI profile format: "[section]" lines, then "key=value" lines. Section
// and key names match without regard to letter case; names and values are
// trimmed of blanks and tabs; the first matching key counts; lines without
// "=" are passed over.

// The value of `key` in `section`, or nothing when the section or key is
// missing. Any bytes at all are accepted.
std::optional<std::string> iniLookup(std::string_view text, std::string_view section, std::string_view key);

// The keys of `section`, trimmed, in the order of their lines, repeats
// included.
std::vector<std::string> iniKeys(std::string_view text, std::string_view section);

// `text` with `key` of `section` set to `value`: the first matching key line
// is replaced, or a new line goes at the end of the section, or the section
// is appended. Every other line stays byte for byte.
std::string iniAssign(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

}  // namespace zelvarin
