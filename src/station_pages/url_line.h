// SPDX-License-Identifier: GPL-3.0-or-later
// The URL line: what it shows and what Enter in it hands to the desktop.
#pragma once

#include <string>

#include "app/main_view.h"
#include "app/services.h"

namespace zelvarin {

// Shows `url` in the URL line and hands it to the desktop's "open". What the
// desktop makes of it is not examined.
void sendURL(Desktop& desktop, MainView& view, const std::string& url);

// Enter in the URL line: the line is opened as it stands, whatever it holds;
// an empty line does nothing, and nothing is reported. A line starting with
// "-" goes the same way: the window's desktop opener never passes one on to
// xdg-open, which would take it for an option.
void urlLineEnter(Desktop& desktop, MainView& view, const std::string& line);

}  // namespace zelvarin
