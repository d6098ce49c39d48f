// SPDX-License-Identifier: GPL-3.0-or-later
// A page source that notes whether a command's pages came.

#include "cli/pages_read.h"

namespace zelvarin {

Result<Page> PagesRead::fetch(const std::string& url) {
  Result<Page> result = inner_.fetch(url);
  if (result) {
    anyRead_ = true;
  } else if (!inner_.cancelled() && !anyFailed_) {
    anyFailed_ = true;
    firstError_ = result.error();
  }
  return result;
}

}  // namespace zelvarin
