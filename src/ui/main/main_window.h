#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "app/app_context.h"
#include "app/main_view.h"
#include "listening/fixed_links.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zelvarin {

class ElidedLabel;
class FileManagerWindow;
class StationList;

// The main window "zelvarine": the listing command, the download-mode
// options, one button and one date list per station, the URL line, the
// status line and four menus. It lives from start-up to the end of the
// program.
class MainWindow : public QMainWindow, public MainView {
  Q_OBJECT
 public:
  // Builds the window and runs its load routine (free space, the download
  // mode's option, the dated "RealAuxdio(&R)" items).
  explicit MainWindow(AppContext& app, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Checks OptionM(mode) without storing anything: how start-up shows the
  // stored download mode.
  void selectOption(DownloadMode mode);

  // The close routine: warns when a listing is under way, abandons what is
  // in flight and ends the program.
  void owarisb();

  // What ends the program once the close routine has done its part. By
  // default every window goes and the event loops end.
  void setProgramEnd(std::function<void()> end);

  // The program's own folder, where the file manager falls back when the
  // download folder cannot be shown.
  void setOwnFolder(std::string folder) { ownFolder_ = std::move(folder); }

  // sendURL: shows `url` in the URL line and hands it to the desktop.
  void sendURL(const std::string& url);

  // MainView
  void setUrlText(const std::string& text) override;
  void setStatusText(const std::string& text) override;
  void showProgress(std::int64_t received, std::int64_t total) override;
  void hideProgress() override;
  void setBusyPointer(bool busy) override;
  void showFreeSpace() override;
  void beep() override;
  bool listButtonEnabled() const override;
  void setListButtonEnabled(bool enabled) override;
  void hideListButton() override;
  void enableUrlBox() override;
  void enableStation(StationIndex k) override;
  void showMarkButton() override;
  void disableListMenu() override;
  void selectEntry(StationIndex k, int n) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the window (main_window_layout.cpp).
  QWidget* buildCommandStrip();
  QWidget* buildStationRow(StationIndex first, StationIndex last);
  QWidget* buildUrlLine();
  void buildMenus();
  void buildTabOrder();

  void Form_Load();

  // Handlers.
  void CommandL_Click();
  void CommandC_Click(StationIndex index);
  void CommandDL_Click();
  void hp_Click(int index);
  void saishin_Click(int index);
  void stacioMB_Click(StationIndex index);
  void hizukeMP_Click();
  void OptionM_GotFocus(int index);
  void OptionM_Toggled(int index, bool checked);
  void List1_GotFocus(StationIndex index);
  void List1_DblClick(StationIndex index);
  void List1_KeyDown(StationIndex index, int keyCode, bool shiftAlone);
  void Text1_Enter();
  void MP3MB_Click();

  // Gives the focus back to the list that last had it, when it can take it.
  void focusFocusedList();

  AppContext& app_;
  std::function<void()> programEnd_;
  bool ending_ = false;
  bool busy_ = false;

  QPushButton* commandL_ = nullptr;
  QPushButton* commandDL_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  std::array<QRadioButton*, 3> optionM_{};
  ElidedLabel* labelSV_ = nullptr;
  QPushButton* command1_ = nullptr;
  std::array<QPushButton*, kStationCount> commandc_{};
  std::array<StationList*, kStationCount> list1_{};
  QLabel* labelU_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* labelJokyo_ = nullptr;
  QProgressBar* progress_ = nullptr;

  std::array<QAction*, kRealAudioCount> saishin_{};
  std::array<QAction*, kStationCount> stacioMB_{};
  QAction* hizukeMP_ = nullptr;
  std::array<QAction*, kWebPageCount> hp_{};
  QAction* mp3MB_ = nullptr;

  std::string ownFolder_;
  // The file manager while it is open; it deletes itself when left.
  QPointer<FileManagerWindow> fileManager_;
};

}  // namespace zelvarin
