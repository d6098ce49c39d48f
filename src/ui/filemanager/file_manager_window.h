#pragma once

#include <QMainWindow>
#include <string>

#include "app/app_context.h"
#include "app/main_view.h"
#include "managing/listed_folder.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zelvarin {

class DriveList;
class FolderList;

// The file manager "zelvarin1": the MP3 files of one folder, newest first or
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
  void mklist();

 signals:
  void left();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void connectHandlers();

  void Form_Load();
  void Drive1_Change();
  void Drive1_KeyDown();
  void Dir1_Change();
  void Dir1_MouseDown();
  void Dir1_KeyDown(int key, int highlighted);
  void List1_DblClick();
  void OptionS_Click(int index);
  void forvisxu_Click();
  void sxangxu_Click();
  void leave();

  int selectedRow() const;
  void selectRow(int row);

  AppContext& app_;
  QWidget* mainWindow_;
  MainView& view_;
  const std::string ownFolder_;

  ListedFolder listed_;  // List1 shows its files, row by row
  bool centred_ = false;

  DriveList* drive1_ = nullptr;
  FolderList* dir1_ = nullptr;
  QRadioButton* optionS_[2] = {};
  QLabel* labelF_ = nullptr;
  QListWidget* list1_ = nullptr;
  QPushButton* commandR_ = nullptr;
};

}  // namespace zelvarin
