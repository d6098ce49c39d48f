// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <QWidget>

namespace zelvarin::testing {

// The two keys that mean Enter: Return, and the keypad's Enter as a
// keyboard sends it (Qt::Key_Enter with the keypad flag).
inline void addEnterKeyRows() {
  QTest::addColumn<bool>("keypad");
  QTest::newRow("Return") << false;
  QTest::newRow("keypad Enter") << true;
}

inline void pressEnter(QWidget* widget, bool keypad) {
  if (keypad)
    QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
  else
    QTest::keyClick(widget, Qt::Key_Return);
}

}  // namespace zelvarin::testing
