// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

#include <QNetworkRequest>
#include <QUrl>

namespace zelvarin {

// A GET as the program makes every request: no credentials (stored ones are
// never reused), redirects followed but never to a less safe scheme.
QNetworkRequest plainRequest(const QUrl& url);

// An answer whose whole header block has not come this long after its
// request is refused: Qt bounds neither the size nor the time of a header
// block, and a server that trickles one would hold the request for as long
// as it liked.
inline constexpr std::chrono::seconds kHeaderDeadline{10};

// What a request ended by kHeaderDeadline tells.
std::string lateHeadersText(const std::string& url);

}  // namespace zelvarin
