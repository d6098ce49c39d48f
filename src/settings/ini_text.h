// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvarin {

// The INI profile format: "[section]" lines, then "key=value" lines. Section
// and key names match without regard to letter case; names and values are
// trimmed of blanks and tabs; the first matching key counts; lines without
// "=" are passed over. A UTF-8 byte-order mark at the start of the text is
// no part of the first line.

// The value of `key` in `section`, or nothing when the section or key is
// missing. Any bytes at all are accepted.
std::optional<std::string> iniLookup(std::string_view text, std::string_view section, std::string_view key);

// iniLookup under the rule every setting the program uses is read by. A NUL
// ends a value where the system takes it (a folder name given to open() is
// cut there), so a value that ends in NULs is taken without them, but a NUL
// with more text after it makes the value malformed: nothing is returned and
// `problems` gets the line that tells it, "SECTION: key=value holds a NUL
// byte, ignored" with each NUL shown as \0. Every other byte stays allowed:
// a Linux folder name may hold it.
std::optional<std::string> iniSetting(std::string_view text, std::string_view section, std::string_view key,
                                      std::vector<std::string>& problems);

// The keys of `section`, trimmed, in the order of their lines, repeats
// included.
std::vector<std::string> iniKeys(std::string_view text, std::string_view section);

// The names of the text's sections, trimmed, in the order of their header
// lines, repeats included.
std::vector<std::string> iniSections(std::string_view text);

// `text` with `key` of `section` set to `value`: the first matching key line
// is replaced, or a new line goes after the last line of the first copy of
// the section that is neither blank nor a comment, or the section
// is appended at the end of the text. Every other line stays byte for byte,
// a byte-order mark included; the lines added end as the line before them
// does ("\r\n" or "\n"; a last line without a line break is given the
// first line's, and the added lines take it too). The value is written up to its first NUL, as the profile routines
// take it. Nothing when the value holds a CR or LF: it would write lines of
// its own into the text.
std::optional<std::string> iniAssign(std::string_view text, std::string_view section, std::string_view key,
                                     std::string_view value);

// `text` without any line of `key` in any copy of `section`, each with its
// line break; every other byte stays. Nothing when there was no such line.
std::optional<std::string> iniRemove(std::string_view text, std::string_view section, std::string_view key);

// The lines of `section` that the reader passes over although they are
// neither blank nor a comment (";" or "#" first): lines without "=",
// trimmed, in file order.
std::vector<std::string> iniLinesWithoutValue(std::string_view text, std::string_view section);

}  // namespace zelvarin
