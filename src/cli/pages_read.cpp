// SPDX-License-Identifier: GPL-3.0-or-later
// A page source that notes whether a command's pages came.

#include "cli/pages_read.h"

namespace zelvarin {

FetchResult PagesRead::fetch(const std::string& url) {
  FetchResult result = inner_.fetch(url);
  if (result.ok) {
    anyRead_ = true;
  } else if (!result.cancelled && !anyFailed_) {
    anyFailed_ = true;
    firstError_ = result.error;
  }
  return result;
}

}  // namespace zelvarin
