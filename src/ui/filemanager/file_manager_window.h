// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <string>

#include "app/app_context.h"
#include "app/main_view.h"
#include "file_manager/listed_folder.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zelvarin {

class DriveList;
class FolderList;

// The file manager: the MP3 files of one folder, newest first or
// by name; plays and deletes them and makes the listed folder the download
// folder. Made at each opening (its load routine runs in the constructor)
// and destroyed when left. Leaving shows `mainWindow` again, hides this
// window and sends `left`; the owner then deletes it.
class FileManagerWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `ownFolder`: the program's own folder, where it falls back when the
  // download folder cannot be shown.
  FileManagerWindow(AppContext& app, QWidget* mainWindow, MainView& view, std::string ownFolder);

  // Rebuilds the file list from the listed folder.
  void refreshFileList();

 signals:
  void left();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void connectHandlers();
  // Gives every control its caption in the letters chosen.
  void retranslate();

  void loadWindow();
  void onDriveChanged();
  void onDriveListEnterPressed();
  void onFolderChanged();
  void onFolderListMousePressed();
  void onFolderListKeyPressed(int key, int highlighted);
  void openSelectedFile();
  void onSortOptionClicked(int index);
  void onDeleteItemTriggered();
  void onChangeFolderItemTriggered();
  void leave();

  int selectedRow() const;
  void selectRow(int row);

  AppContext& app_;
  QWidget* mainWindow_;
  MainView& view_;
  const std::string ownFolder_;

  ListedFolder listed_;  // the file list shows its files, row by row
  bool centred_ = false;

  DriveList* driveList_ = nullptr;
  FolderList* folderList_ = nullptr;
  QGroupBox* sortOrderBox_ = nullptr;
  QRadioButton* sortOptions_[2] = {};
  QLabel* folderLabel_ = nullptr;
  QListWidget* fileList_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QAction* changeFolderItem_ = nullptr;
  QAction* deleteItem_ = nullptr;
};

}  // namespace zelvarin
