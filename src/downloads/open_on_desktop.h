// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/app_context.h"
#include "app/main_view.h"

namespace zelvarin {

// Puts `address` into the URL box and hands it to the desktop when it is a
// broadcast's address; anything else is refused with a message.
void openAddress(AppContext& app, MainView& view, const std::string& address);

// Puts `path` into the URL box and hands the local file to the desktop
// (whether or not it exists: the desktop tells the user then).
void openSavedFile(AppContext& app, MainView& view, const std::string& path);

}  // namespace zelvarin
