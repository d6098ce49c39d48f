// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zelvarin {

// The next link ending in ".mp3" in `text`: the characters up to and
// including the first ".mp3", cut after the last quote, apostrophe, ">" or
// "=" before it. `text` becomes what follows that ".mp3" (empty when no link
// is left); `fileName` the link's text after its last "/" at position 5 or
// later (else empty). The results are views into the caller's page, so a
// walk over a page is linear in its length.
std::string_view nextMp3Link(std::string_view& text, std::string_view& fileName);

}  // namespace zelvarin
