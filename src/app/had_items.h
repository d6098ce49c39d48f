// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program records the broadcasts a listener has had.
#pragma once

#include <string>
#include <vector>

#include "app/result.h"
#include "app/station_table.h"

namespace zelvarin {

// The record of what was had: the feed items whose broadcasts were saved,
// and those a listener declared heard. Items are told by their identity in
// the station's feed.
class HadItems {
 public:
  virtual ~HadItems() = default;
  // Records these items of `station`'s feed as had; those recorded already
  // are not written again.
  virtual Result<> recordHad(StationIndex station, const std::vector<std::string>& ids) = 0;
};

}  // namespace zelvarin
