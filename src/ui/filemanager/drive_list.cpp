// SPDX-License-Identifier: GPL-3.0-or-later
// The file manager's drive list.

#include "ui/filemanager/drive_list.h"

#include <QKeyEvent>

#include "platform/path_text.h"

namespace zelvarin {

namespace {
// Kept as raw bytes, so that root() gives back the very path that was stored, even one that is not
// valid Unicode.
QByteArray rootData(const std::string& root) { return QByteArray::fromStdString(root); }
}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
}

void DriveList::setVolumes(const std::vector<Volume>& volumes) {
  // Without the block, clearing and filling the box would send `changed` for volumes nobody chose.
  const QSignalBlocker quiet(this);
  clear();
  for (const auto& v : volumes) {
    const QString text =
        v.name.empty() || v.name == v.root ? qPath(v.root) : qPath(v.root) + "  [" + qPath(v.name) + "]";
    addItem(text, rootData(v.root));
  }
  // The first item added to an empty box becomes current by itself; undoing that makes a later
  // choice of that volume count as a change.
  setCurrentIndex(-1);
}

void DriveList::chooseVolume(const std::string& root) {
  int index = findData(rootData(root));
  if (index < 0) {
    addItem(qPath(root), rootData(root));
    index = count() - 1;
  }
  setCurrentIndex(index);
}

std::string DriveList::root() const { return currentData().toByteArray().toStdString(); }

void DriveList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit enterPressed();
    return;
  }
  QComboBox::keyPressEvent(event);
}

}  // namespace zelvarin
