// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pressing a key on one entry of a station list, as a user does: the entry
// made current, the list focused, the key sent to it.

#include <QListWidget>
#include <QTest>

#include "ui/main/station_list.h"

namespace zelvarin::testing {

inline void pressOn(StationList* list, int n, Qt::Key key) {
  list->setCurrentIndex(n);
  auto* view = list->findChild<QListWidget*>();
  view->setFocus();
  QTest::keyClick(view, key);
}

}  // namespace zelvarin::testing
