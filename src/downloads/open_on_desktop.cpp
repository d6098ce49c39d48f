// SPDX-License-Identifier: GPL-3.0-or-later
// Handing a broadcast's address or its saved file to the desktop.

#include "downloads/open_on_desktop.h"

#include <filesystem>

#include "downloads/broadcast_address.h"
#include "station_pages/url_line.h"

namespace zelvarin {

void openAddress(AppContext& app, MainView& view, const std::string& address) {
  if (!isBroadcastAddress(address)) {
    view.setUrlText(address);
    app.prompter.message(
        app.texts.translate("downloads", "Ne malfermas \"") + address +
        app.texts.translate("downloads", "\": elsendo havas adreson http, https, mms, mmsh aux rtsp."));
    return;
  }
  sendURL(app.desktop, view, address);
}

void openSavedFile(AppContext& app, MainView& view, const std::string& path) {
  view.setUrlText(path);
  // "temp.mp3" is a bare name in the working folder: the desktop needs the full path.
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  app.desktop.openFile(ec ? path : full.string());
}

}  // namespace zelvarin
