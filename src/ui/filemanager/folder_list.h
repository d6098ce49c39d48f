// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <string>

#include "file_manager/folder_chain.h"

namespace zelvarin {

class Disk;

// The file manager's folder list: the chain from the volume's root down to the current
// folder, then the current folder's sub-folders. Entries are numbered from
// the current folder: -1 is the current folder, -2 its parent and so on up;
// 0, 1, ... are its sub-folders. One entry is highlighted; the arrow keys and
// single clicks move the highlight, a double click enters the folder.
class FolderList : public QListWidget {
  Q_OBJECT
 public:
  explicit FolderList(Disk& disk, QWidget* parent = nullptr);

  // Makes `folder` the current folder (highlighted); false, with nothing
  // changed, when it is not a folder. `changed` follows when the current
  // folder is a different one.
  bool setPath(const std::string& folder);
  // The current folder; empty before the first setPath.
  std::string path() const;

  // The number of sub-folders.
  int listCount() const;
  // The highlighted entry's number, and moving the highlight.
  int listIndex() const;
  void setListIndex(int number);
  bool hasEntry(int number) const;
  // The full path of entry `number`; empty when there is none.
  std::string entry(int number) const;

 signals:
  // The current folder changed.
  void changed();
  // A key went down; sent before the list moves its highlight for it, with
  // the entry highlighted at that moment.
  void keyPressed(int key, int highlighted);
  // A mouse button went down; the press has moved the highlight already.
  void mousePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int rowOf(int number) const;
  void rebuild();

  Disk& disk_;
  FolderChain folders_;
};

}  // namespace zelvarin
