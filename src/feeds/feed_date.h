// SPDX-License-Identifier: GPL-3.0-or-later
// The day a feed writes for one of its items.
#pragma once

#include <optional>
#include <string_view>

#include "app/services.h"

namespace zelvarin {

// The calendar day of a feed item's date as the feed writes it: RSS writes
// "Fri, 01 Mar 2013 18:00:00 +0100" (the day name optional, a two-digit
// year meaning 1950 to 2049, month names in any letter case), Atom and
// Dublin Core "2013-03-01T18:00:00+01:00" (or the date alone). The day is
// the one written: the time and its zone never move it to another day.
// Nothing when the text holds no calendar date in either form.
std::optional<Date> readFeedDate(std::string_view text);

}  // namespace zelvarin
