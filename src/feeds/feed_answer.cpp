// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_answer.h"

namespace zelvarin {

// Other redirects are no feed's answer: 304 gives true, 301 and 404 give false.
bool isFeedAnswer(int status) { return status == 0 || (status >= 200 && status <= 299) || status == 304; }

std::string statusText(const Page& page) {
  std::string text = "HTTP " + std::to_string(page.status);
  // Without a reason the text ends at the number.
  if (!page.reason.empty()) text += " " + page.reason;
  return text;
}

}  // namespace zelvarin
