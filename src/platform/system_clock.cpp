// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date from the system clock.

#include "platform/system_clock.h"

#include <QDate>

namespace zelvarin {

Date SystemClock::today() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

}  // namespace zelvarin
