// SPDX-License-Identifier: GPL-3.0-or-later
// Making the listed folder the download folder.
#pragma once

#include <string>
#include <string_view>

#include "app/app_context.h"
#include "app/main_view.h"

namespace zelvarin {

// Folders on a volume with less free space than this are refused.
inline constexpr double kMinimumFreeMegabytes = 100;

// Makes `folder` the download folder: stores it under "hozon", brings the
// main window's saved marks and its free-space label in line with it. The
// folder is used for this run even when it cannot be stored; the prompter
// then says why.
void adoptDownloadFolder(AppContext& app, MainView& view, const std::string& folder);

// "Sxangu (&S)": makes the listed folder the download folder once its volume
// has room, it is not the download folder already and the user agrees.
// `groupSeparator` groups the digits of the free space in the refusal.
void changeDownloadFolder(AppContext& app, MainView& view, const std::string& listFolder,
                          std::string_view groupSeparator);

}  // namespace zelvarin
