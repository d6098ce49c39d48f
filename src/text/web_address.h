// SPDX-License-Identifier: GPL-3.0-or-later
// Web addresses as a feed names them, resolved as a browser resolves links.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvarin {

// Only the two schemes the program fetches from, http and https, count.

// The absolute address that `reference` names on a document read from
// `base`. As a browser does: blanks and control characters around the
// reference are dropped, tabs and line breaks inside it too; "\" counts as
// "/"; "//host/..." keeps the base's scheme; "/path", "path", "?query" and
// "" take what they lack from the base; "." and ".." segments (also written
// "%2e") are removed; the scheme and host are written in lower case; bytes
// no address may hold as they are (blanks, quotes, "<", ">", control
// characters, non-ASCII) are percent-escaped. The fragment is dropped: it is
// never part of what is fetched.
// Nothing when the result would not be an http or https address with a
// host (written in ASCII), or when a relative reference meets a base that
// is not one.
std::optional<std::string> resolveHttpAddress(std::string_view base, std::string_view reference);

// True when `text` is already an absolute http or https address with a host.
bool isHttpAddress(std::string_view text);

// The last segment of an http(s) address's path, before any query: the
// name of the file it fetches, still percent-escaped; "" when the path ends
// in "/".
std::string_view addressFileName(std::string_view address);

}  // namespace zelvarin
