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

std::string lateHeadersText(const std::string& url) {
  return "the server's headers did not arrive within " + std::to_string(kHeaderDeadline.count()) + " s (" + url + ")";
}

}  // namespace zelvarin
