// SPDX-License-Identifier: GPL-3.0-or-later
// The file manager's folder list.

#include "ui/filemanager/folder_list.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include "app/services.h"
#include "platform/path_text.h"

namespace zelvarin {

namespace {

// Shows a path through the folder tree as flat rows: the chain from the volume's root first, the
// sub-folders after it, with the chain's length converting between entry numbers and rows. Changes
// of folder go through setPath, which reads the chain from the disk, replaces the old one, has the
// rows rebuilt and then signals a different folder. Key presses are signalled before the highlight
// moves, mouse presses after.
QString shownName(const std::string& folder, bool top) {
  if (top) return qPath(folder);
  const auto slash = folder.rfind('/');
  return qPath(folder.substr(slash + 1));
}

}  // namespace

FolderList::FolderList(Disk& disk, QWidget* parent) : QListWidget(parent), disk_(disk) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

bool FolderList::setPath(const std::string& folder) {
  const auto read = readFolderChain(folder, disk_.volumeRoot(folder));
  if (!read) return false;
  // This and the highlighted path are taken before folders_ is replaced, as both depend on the old
  // chain and rows.
  const bool moved = folders_.chain.empty() || read->current() != folders_.current();
  // The same folder again keeps its highlight where that folder still is.
  const std::string highlighted = moved ? std::string() : entry(listIndex());
  folders_ = *read;
  rebuild();
  if (moved) {
    emit changed();
    return true;
  }
  // Covers chain and sub-folders alike: three chain folders and two sub-folders give -3 to 1. If
  // the path is gone, the highlight stays on the current folder.
  for (int number = -static_cast<int>(folders_.chain.size()); number < listCount(); ++number) {
    if (entry(number) == highlighted) {
      setListIndex(number);
      break;
    }
  }
  return true;
}

std::string FolderList::path() const { return folders_.chain.empty() ? std::string() : folders_.current(); }

int FolderList::listCount() const { return static_cast<int>(folders_.subFolders.size()); }

// With a chain of three, entry -1 is row 2 and entry 0 is row 3.
int FolderList::rowOf(int number) const { return static_cast<int>(folders_.chain.size()) + number; }

bool FolderList::hasEntry(int number) const {
  const int row = rowOf(number);
  return row >= 0 && row < count();
}

// With no current row this gives one below the topmost entry, -4 for a chain of three, which
// hasEntry refuses.
int FolderList::listIndex() const { return currentRow() - static_cast<int>(folders_.chain.size()); }

void FolderList::setListIndex(int number) {
  if (hasEntry(number)) setCurrentRow(rowOf(number));
}

std::string FolderList::entry(int number) const {
  if (!hasEntry(number)) return {};
  // For -2 in a chain of three this picks chain[1], the parent.
  return number < 0 ? folders_.chain[folders_.chain.size() - static_cast<std::size_t>(-number)]
                    : folders_.subFolders[static_cast<std::size_t>(number)];
}

void FolderList::rebuild() {
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // The chain is indented step by step, the sub-folders one step further.
  const auto indent = [](std::size_t depth) { return QString(static_cast<int>(depth) * 2, QLatin1Char(' ')); };
  for (std::size_t i = 0; i < folders_.chain.size(); ++i)
    addItem(new QListWidgetItem(open, indent(i) + shownName(folders_.chain[i], i == 0)));
  for (const auto& sub : folders_.subFolders)
    addItem(new QListWidgetItem(closed, indent(folders_.chain.size()) + shownName(sub, false)));
  setCurrentRow(rowOf(-1));
}

void FolderList::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // A listener may call setPath here and rebuild the rows, so the cases below ask for listIndex()
  // afresh.
  emit keyPressed(key, listIndex());
  switch (key) {
    case Qt::Key_Up:
      setListIndex(listIndex() - 1);
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:  // Right steps down into the folder just entered
      setListIndex(listIndex() + 1);
      break;
    case Qt::Key_Left:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      break;
    default:
      QListWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void FolderList::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  emit mousePressed();
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* event) {
  const int row = indexAt(event->position().toPoint()).row();
  event->accept();
  // entry returns a copy, so setPath can replace folders_ without losing its argument.
  if (row >= 0) setPath(entry(row - static_cast<int>(folders_.chain.size())));
}

}  // namespace zelvarin
