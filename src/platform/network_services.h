// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkAccessManager>

#include "platform/network_page_source.h"
#include "platform/network_transfer.h"

namespace zelvarin {

// The network side that the window and zelvarin-cli both run on: one access
// manager for the pages of a listing pass and for the downloads, each with
// the limits users get.
struct NetworkServices {
  QNetworkAccessManager manager;
  NetworkPageSource pages{manager};
  NetworkTransfer transfer{manager};
};

}  // namespace zelvarin
