// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkRequest>
#include <QUrl>

namespace zelvarin {

// A GET as the program makes every request: no credentials (stored ones are
// never reused), redirects followed but never to a less safe scheme.
QNetworkRequest plainRequest(const QUrl& url);

}  // namespace zelvarin
