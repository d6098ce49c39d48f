// SPDX-License-Identifier: GPL-3.0-or-later
// What the files the program keeps of feeds (the history, the cache) share:
// fields that no line break can split, whole reads and writes, and a file
// replaced in one step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/own_file.h"
#include "app/result.h"

namespace zelvarin {

// `field` with "%", every control character (tab and line breaks among
// them) and DEL written as "%XX" (upper-case hex).
std::string escapedField(std::string_view field);
// The field as it was; nothing for a bad escape, an escape of a character
// that needs none, or a character that escapedField would have escaped.
std::optional<std::string> unescapedField(std::string_view field);

// The whole text of the open file at `fd` (named `path` in a failure).
Result<std::string> readWholeFile(int fd, const std::string& path);
// Writes all of `text` at the file's offset; false with errno set.
bool writeWholeText(int fd, std::string_view text);

// Writes `text` into a new file beside `path` (its name + ".new", opened by
// the own-file rules), syncs it and renames it over `path`, so that a
// reader finds the old file or the new one whole; the errno of what failed.
int replaceFileWith(const std::string& path, std::string_view text, const OwnFileSteps& steps = {});

}  // namespace zelvarin
