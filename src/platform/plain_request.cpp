// SPDX-License-Identifier: GPL-3.0-or-later
// The one form every request of the program takes.

#include "platform/plain_request.h"

namespace zelvarin {

QNetworkRequest plainRequest(const QUrl& url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  return request;
}

}  // namespace zelvarin
