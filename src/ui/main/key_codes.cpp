// SPDX-License-Identifier: GPL-3.0-or-later
// The key codes the station lists' key handling speaks.

#include "ui/main/key_codes.h"

#include <QKeyEvent>

namespace zelvarin {

int keyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    default:
      break;
  }
  // Qt's codes for Space, the digits and the letters are their upper-case
  // ASCII codes, as these key codes are.
  if (key == Qt::Key_Space || (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
    return key;
  return 0;
}

bool shiftAlone(const QKeyEvent& event) { return (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier; }

}  // namespace zelvarin
