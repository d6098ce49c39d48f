// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "app/episode_list.h"

class QLineEdit;
class QListWidget;

namespace zelvarin {

// A station's date list: a combo box of the simple style, an edit
// line above a list that is always open. It shows one EpisodeList and follows
// its changes, so entry n here is always entry n of the station's list.
// The keyboard focus lives in the list; the edit line shows the selected
// entry, and nothing while none is selected.
class StationList : public QWidget {
  Q_OBJECT
 public:
  explicit StationList(EpisodeList& entries, QWidget* parent = nullptr);
  ~StationList() override;

  // The name a screen reader gives the list and its edit line: the station's.
  void setStationName(const QString& name);

  int count() const;
  QString itemText(int n) const;
  // The current entry, -1 when none.
  int currentIndex() const;
  void setCurrentIndex(int n);
  // The edit line's text: the selected entry as the list draws it, "" when
  // none is.
  QString currentText() const;
  // The entry the keys and the double click act on: the current entry when
  // it is selected, else -1.
  int selectedIndex() const;

 signals:
  void focused();
  // A key went down in the list, before the list's own handling of it.
  void keyPressed(int keyCode, bool shiftAlone);
  void doubleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void entriesChanged(EpisodeList::Change change, int n);
  void reload();
  void showSelected();

  EpisodeList& entries_;
  QLineEdit* edit_ = nullptr;
  QListWidget* list_ = nullptr;
};

}  // namespace zelvarin
