// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelvarin {

// Makes every list view describe itself to screen readers through the
// program's own interface: a list whose items report the focus only while
// the list itself has it. Qt's own list items report it whenever they are
// their list's current item, so a window of several lists claimed the focus
// once per list. Each window calls it before building its lists; calling it
// again does nothing.
void installListAccessibility();

}  // namespace zelvarin
