// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/near_names.h"

#include "text/text.h"

namespace zelvarin {

// Compares two names around their longest common start, ignoring letter case, to tell whether
// exactly one edit separates them; equal names give false.
bool oneLetterAway(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return false;
  std::size_t same = 0;  // the length of the common start
  while (same < b.size() && equalsIgnoringCase(a.substr(same, 1), b.substr(same, 1))) ++same;
  if (a.size() == b.size()) return same < a.size() && equalsIgnoringCase(a.substr(same + 1), b.substr(same + 1));
  // FEEDS against FEED: same is 4, both remainders are empty, so true.
  return equalsIgnoringCase(a.substr(same + 1), b.substr(same));
}

}  // namespace zelvarin
