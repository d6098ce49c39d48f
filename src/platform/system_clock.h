// Today's date from the system clock.
#pragma once

#include "app/services.h"

namespace zelvarin {

class SystemClock final : public Clock {
 public:
  Date today() override;
};

}  // namespace zelvarin
