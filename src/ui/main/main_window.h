// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <set>
#include <string>

#include "app/app_context.h"
#include "app/main_view.h"
#include "station_pages/fixed_links.h"
#include "ui/real_letters.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zelvarin {

class ElidedLabel;
class FileManagerWindow;
class StationList;

// The main window: the listing command, the download-mode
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

  // Checks the option of `mode` without storing anything: how start-up shows the
  // stored download mode.
  void selectOption(DownloadMode mode);

  // The close routine: warns when a listing is under way, abandons what is
  // in flight and ends the program.
  void closeProgram();

  // What ends the program once the close routine has done its part. By
  // default every window goes and the event loops end.
  void setProgramEnd(std::function<void()> end);

  // The program's own folder, where the file manager falls back when the
  // download folder cannot be shown.
  void setOwnFolder(std::string folder) { ownFolder_ = std::move(folder); }

  // sendURL: shows `url` in the URL line and hands it to the desktop.
  void sendURL(const std::string& url);

  // The download-folder label: the download folder and the free space of its volume.
  void showFreeSpace();

  // MainView
  void setUrlText(const std::string& text) override;
  void setStatusText(const std::string& text) override;
  void showProgress(std::int64_t received, std::int64_t total) override;
  void hideProgress() override;
  void setBusyPointer(bool busy) override;
  void freeSpaceChanged() override { showFreeSpace(); }
  void beep() override;
  bool listingAllowed() const override;
  void listingStarted() override;
  void listingFoundNothing() override;
  void listingFilled() override;
  void stationFilled(StationIndex station) override;
  void listingClosed() override;
  void queueMarkingOpened() override;
  void selectEntry(StationIndex station, int entry) override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the window (main_window_layout.cpp).
  QWidget* buildCommandStrip();
  QWidget* buildStationRow(StationIndex first, StationIndex last);
  QWidget* buildUrlLine();
  void buildMenus();
  void buildTabOrder();
  // Gives every control its caption in the letters chosen
  // (main_window_texts.cpp).
  void retranslate();

  void loadWindow();

  // Handlers.
  void onListButtonClicked();
  void onStationButtonClicked(StationIndex index);
  void onMarkButtonClicked();
  void onWebPageItemTriggered(int index);
  void onRealAudioItemTriggered(int index);
  void onFocusItemTriggered(StationIndex index);
  void onFocusListButtonItemTriggered();
  void onModeOptionFocused(int index);
  void onModeOptionToggled(int index, bool checked);
  // Tells a settings file that cannot be written, each cause once.
  void tellSaveFailure(const std::string& failure);
  void onStationListFocused(StationIndex index);
  void onStationListDoubleClicked(StationIndex index);
  void onStationListKeyPressed(StationIndex index, int keyCode, bool shiftAlone);
  void onUrlLineEntered();
  void onFileManagerItemTriggered();
  void onRealLettersItemTriggered(bool on);
  void onFeedsItemTriggered();

  // Station k's list; null for k outside 0..12.
  StationList* listFor(StationIndex station) const;
  // Gives the focus back to the list that last had it, when it can take it.
  void focusFocusedList();

  AppContext& app_;
  std::function<void()> programEnd_;
  bool ending_ = false;
  bool busy_ = false;

  QPushButton* listButton_ = nullptr;
  QPushButton* markButton_ = nullptr;
  QGroupBox* downloadModeBox_ = nullptr;
  std::array<QRadioButton*, 3> modeOptions_{};
  ElidedLabel* downloadFolderLabel_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  std::array<QPushButton*, kStationCount> stationButtons_{};
  std::array<StationList*, kStationCount> stationLists_{};
  QLabel* urlLabel_ = nullptr;
  QLineEdit* urlLine_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QProgressBar* progressBar_ = nullptr;

  QMenu* realAudioMenu_ = nullptr;
  QMenu* focusMenu_ = nullptr;
  QMenu* webMenu_ = nullptr;
  QToolButton* settingsButton_ = nullptr;
  QAction* realLettersItem_ = nullptr;
  QAction* feedsItem_ = nullptr;
  std::array<QAction*, kRealAudioCount> realAudioItems_{};
  std::array<QAction*, kStationCount> focusItems_{};
  QAction* focusListButtonItem_ = nullptr;
  std::array<QAction*, kWebPageCount> webPageItems_{};
  QAction* fileManagerItem_ = nullptr;

  RealLetters letters_;
  // The dated "RealAuxdio(&R)" captions as written, which their items open.
  std::array<std::string, kDatedItemCount> datedCaptions_;
  std::string ownFolder_;
  // The settings-save failures told so far, by their text.
  std::set<std::string> toldSaveFailures_;
  // The file manager while it is open; it deletes itself when left.
  QPointer<FileManagerWindow> fileManager_;
};

}  // namespace zelvarin
