#pragma once

#include <string>
#include <string_view>

namespace zelvarin {

// Text from a page or a server as a terminal may safely show it: valid
// UTF-8 (a byte that is not becomes U+FFFD, as the window shows it), and
// every control character a blank: C0 (tab, line breaks and ESC included),
// DEL and C1 (U+0080 to U+009F). Nothing it prints can move the cursor,
// clear the screen or set the window title, and a TSV line keeps its fields.
std::string terminalText(std::string_view text);

}  // namespace zelvarin
