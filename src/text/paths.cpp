// SPDX-License-Identifier: GPL-3.0-or-later
// Joining folders and names.

#include "text/paths.h"

namespace zelvarin {

std::string withTrailingSeparator(std::string_view folder) {
  std::string out(folder);
  if (out.empty() || out.back() != kSeparator) out += kSeparator;
  return out;
}

}  // namespace zelvarin
