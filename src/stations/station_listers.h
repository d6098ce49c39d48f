#pragma once

#include <array>

#include "listing/lister.h"

namespace zelvarin {

// The thirteen listers, by station index, in the order a pass runs them.
const std::array<Lister, kStationCount>& stationListers();

}  // namespace zelvarin
