// SPDX-License-Identifier: GPL-3.0-or-later
// The download-folder label's text.

#include "saved_files/free_space_label.h"

#include "saved_files/free_space.h"

namespace zelvarin {

// Builds the label in two steps: freeSpaceLabel settles the unit and scales the number to it, then
// groupDigits sets separators into its digits.
std::string groupDigits(std::int64_t value, std::string_view groupSeparator) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // n - i digits are still to come, so groups count from the right: 1234567 breaks before
    // indexes 1 and 4.
    if (i > 0 && (n - i) % 3 == 0) out += groupSeparator;
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string freeSpaceLabel(std::string_view downloadFolder, std::int64_t megabytes, std::string_view groupSeparator) {
  std::int64_t shown = megabytes;
  std::string_view unit = "MB";
  // 100000 still shows in MB; 100001 becomes 98 GB.
  if (megabytes > 100000) {
    shown = gigabytesFrom(megabytes);
    unit = "GB";
  }
  std::string out(downloadFolder);
  out += "  (Free=";
  out += groupDigits(shown, groupSeparator);
  out += unit;
  out += ')';
  return out;
}

}  // namespace zelvarin
