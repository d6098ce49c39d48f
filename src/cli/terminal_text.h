// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zelvarin {

// Text from a page, a server or the settings as a terminal may safely show
// it: valid UTF-8 (a byte that is not becomes U+FFFD, as the window shows
// it), and every control and bidirectional character a blank
// (isControlOrBidi: C0 with tab, line breaks and ESC, DEL, C1, the
// embeddings, overrides and isolates). Nothing it prints can move the
// cursor, clear the screen, set the window title or show a name as another,
// and a TSV line keeps its fields. Everything zelvarin-cli prints that it
// did not write itself goes through here.
std::string terminalText(std::string_view text);

}  // namespace zelvarin
