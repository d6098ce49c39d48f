// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date from the system clock.
#pragma once

#include "app/services.h"

namespace zelvarin {

class SystemClock final : public Clock {
 public:
  Date today() override;
};

}  // namespace zelvarin
