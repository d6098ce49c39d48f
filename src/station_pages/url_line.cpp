// SPDX-License-Identifier: GPL-3.0-or-later
// The URL line: what it shows and what Enter in it hands to the desktop.

#include "station_pages/url_line.h"

namespace zelvarin {

void sendURL(Desktop& desktop, MainView& view, const std::string& url) {
  view.setUrlText(url);
  desktop.openUrl(url);
}

void urlLineEnter(Desktop& desktop, MainView& view, const std::string& line) {
  if (!line.empty()) sendURL(desktop, view, line);
}

}  // namespace zelvarin
