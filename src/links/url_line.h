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
// an empty line does nothing. A line starting with "-" would reach the
// desktop's opener as an option, so it is refused with a message instead.
void urlLineEnter(Desktop& desktop, Prompter& prompter, MainView& view, const std::string& line);

}  // namespace zelvarin
