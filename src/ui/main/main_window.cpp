// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its load routine, handlers and what the core changes on it.

#include "ui/main/main_window.h"

#include "ui/main/feeds_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/version.h"
#include "downloads/choose_broadcast.h"
#include "list_keys/list_keys.h"
#include "saved_files/free_space.h"
#include "saved_files/free_space_label.h"
#include "settings/settings.h"
#include "station_pages/url_line.h"
#include "stations/listers.h"
#include "text/own_text.h"
#include "ui/filemanager/file_manager_window.h"
#include "ui/list_accessibility.h"
#include "ui/main/elided_label.h"
#include "ui/main/station_list.h"
#include "ui/main/twips.h"
#include "ui/shown_texts.h"

namespace zelvarin {

namespace {

// Told by closeProgram while the state is Listing; the context name here is the same one passed to
// shown() there.
constexpr const char* kClosingDuringListing = ownText("MainWindow", "Malfelmos kiam finigxas elsxuti.");

// Every window goes at once, hidden ones included, and every event loop
// ends, so work waiting in a nested loop is abandoned where it stands.
void endProgram() {
  // hide() sends no close event, so closeEvent and closeProgram are not entered again from here.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::exit(0);
}

// The item at `index`, or null when the index is outside the array, which callers take as "nothing
// to do". With the three mode options, 2 gives the last one, while 3 and -1 give null.
template <typename T, std::size_t N>
T* at(const std::array<T*, N>& items, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// The flags name the title bar buttons one by one and leave out maximize. The build functions
// create the controls that the tab order, the initial focus and loadWindow then use, so they run
// first.
MainWindow::MainWindow(AppContext& app, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      app_(app),
      programEnd_(endProgram) {
  setObjectName(QStringLiteral("mainWindow"));
  setFont(fontOf("Arial", 9.75));
  installListAccessibility();

  auto* central = new QWidget(this);
  auto* rows = new QVBoxLayout(central);
  rows->setContentsMargins(0, px(60), 0, 0);
  rows->setSpacing(px(90));
  rows->addWidget(buildCommandStrip());
  // The two station rows share the spare height equally; the strip above and the URL line below
  // have no stretch.
  rows->addWidget(buildStationRow(0, 6), 1);
  rows->addWidget(buildStationRow(7, 12), 1);
  rows->addWidget(buildUrlLine());
  setCentralWidget(central);
  buildMenus();
  buildTabOrder();
  // Chosen before loadWindow, because retranslate there gives the captions in these letters.
  letters_.choose(app_.state.realLetters);

  resize(px(14115), px(7845));
  // rect() is in the window's own coordinates, so the difference puts centre on centre, and the
  // size must already be set. On a 1920x1040 area at the origin, a 900x500 window moves to (959 -
  // 449, 519 - 249) = (510, 270).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  listButton_->setFocus(Qt::OtherFocusReason);

  loadWindow();
}

MainWindow::~MainWindow() {
  // A file manager still open was handed this window, so it goes while the members here still
  // exist. If it has already gone the pointer is null, and deleting null does nothing.
  delete fileManager_.data();
  // The override cursor belongs to the application and would outlast the window, so one still set
  // is taken back.
  if (busy_) QApplication::restoreOverrideCursor();
}

void MainWindow::loadWindow() {
  showFreeSpace();
  selectOption(app_.state.downloadMode);
  datedCaptions_ = criDatedCaptions(app_.clock.today(), app_.state.dayAbbrev);
  retranslate();
}

// Checking an option does not focus it, so onModeOptionFocused does not run and nothing is stored.
// It does fire toggled, which makes the option the group's tab stop. A mode outside the three
// options leaves the checked one as it was.
void MainWindow::selectOption(DownloadMode mode) {
  if (QRadioButton* option = at(modeOptions_, static_cast<int>(mode))) option->setChecked(true);
}

void MainWindow::setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }

void MainWindow::closeProgram() {
  // Set before the message is shown, so that a second request to close returns at once instead of
  // repeating the routine.
  if (ending_) return;
  ending_ = true;
  if (app_.state.listingState == ListingState::Listing)
    app_.prompter.message(shown("MainWindow", kClosingDuringListing).toStdString());
  app_.pages.cancelAll();
  app_.transfer.cancel();
  programEnd_();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  closeProgram();
  event->accept();
}

// Watches the mode options, on which buildCommandStrip installs it. The event is passed on, so the
// option still handles its focus as usual.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    for (int i = 0; i < 3; ++i)
      if (watched == modeOptions_[static_cast<std::size_t>(i)]) onModeOptionFocused(i);
  return QMainWindow::eventFilter(watched, event);
}

// The qualified name is needed: inside the class, plain sendURL would find this member and not the
// free function.
void MainWindow::sendURL(const std::string& url) { zelvarin::sendURL(app_.desktop, *this, url); }

// Handlers.

void MainWindow::onListButtonClicked() { runListingCommand(app_, *this); }

void MainWindow::onStationButtonClicked(StationIndex index) { sendURL(stationPageUrl(app_.state.hosts, index)); }

// Clicking the button moves the focus off the list, so it is given back afterwards. Without a
// focused station's list, -1 is passed as the selection.
void MainWindow::onMarkButtonClicked() {
  const StationList* list = listFor(app_.state.focusedStation);
  markForQueue(app_, list ? list->selectedIndex() : -1);
  focusFocusedList();
}

void MainWindow::onWebPageItemTriggered(int index) { sendURL(webPageUrl(app_.state.hosts, index)); }

void MainWindow::onRealAudioItemTriggered(int index) {
  if (!at(realAudioItems_, index)) return;
  // Dated items are counted from kFirstDatedItem, so that item gives 0 and takes the first dated
  // caption; items before it give a negative number and take their fixed caption.
  const int dated = index - kFirstDatedItem;
  const std::string caption = dated >= 0 && dated < kDatedItemCount ? datedCaptions_[static_cast<std::size_t>(dated)]
                                                                    : std::string(realAudioCaption(index));
  const std::string url = realAudioUrl(app_.state.hosts, index, caption);
  if (!url.empty()) sendURL(url);
}

void MainWindow::onFocusItemTriggered(StationIndex index) {
  StationList* list = listFor(index);
  // A list still disabled cannot take the focus; the item then does nothing.
  if (list && list->isEnabled()) list->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onFocusListButtonItemTriggered() {
  if (listButton_->isEnabled() && !listButton_->isHidden()) listButton_->setFocus(Qt::OtherFocusReason);
}

// Runs on focus, not on a change of choice, so coming back to the same option writes the same
// value again.
void MainWindow::onModeOptionFocused(int index) {
  // Stored for the next start; the mode in force stays the one read at start-up.
  // Written with the blank a signed number's text starts with: " 0", " 1", " 2".
  std::string value(1, ' ');
  value += std::to_string(index);
  if (const Result<> written = app_.settings.writeSetting("mp3", value); !written) tellSaveFailure(written.error());
}

void MainWindow::tellSaveFailure(const std::string& failure) {
  // The box that tells it takes the focus, and closing it gives the focus
  // back to the option, which writes again: told once per run for each
  // cause, and after the focus event, not inside it.
  if (!toldSaveFailures_.insert(failure).second) return;
  // With `this` as the context, the call is dropped if the window is destroyed before the timer
  // fires.
  QTimer::singleShot(0, this, [this, failure] { app_.prompter.message(failure); });
}

void MainWindow::onModeOptionToggled(int index, bool checked) {
  // Only the chosen option of the group is a tab stop; the arrow keys move
  // between the options.
  modeOptions_[static_cast<std::size_t>(index)]->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}

void MainWindow::onStationListFocused(StationIndex index) { app_.state.focusedStation = index; }

void MainWindow::onStationListDoubleClicked(StationIndex index) {
  // `index` comes from the connection made in buildStationRow along with the list itself, so
  // listFor is not null here. A negative selection means there is no entry to choose.
  const int selected = listFor(index)->selectedIndex();
  if (selected >= 0) chooseBroadcast(app_, *this, index, selected);
}

void MainWindow::onStationListKeyPressed(StationIndex index, int keyCode, bool shiftAlone) {
  const int selected = listFor(index)->selectedIndex();
  // A true result asks for the focus to return to the list of the focused station.
  if (stationListKey(app_, *this, index, selected, keyCode, shiftAlone)) focusFocusedList();
}

void MainWindow::onUrlLineEntered() { urlLineEnter(app_.desktop, *this, urlLine_->text().toStdString()); }

void MainWindow::onFileManagerItemTriggered() {
  // The pointer clears itself once deleteLater has destroyed the file manager, and the item can
  // then open a new one.
  if (fileManager_) return;
  // Built at each opening; when left it shows this window again and goes.
  fileManager_ = new FileManagerWindow(app_, this, *this, ownFolder_);
  connect(fileManager_, &FileManagerWindow::left, fileManager_, &QObject::deleteLater);
  // Shown before this window hides, so the program has a window on screen throughout the change.
  fileManager_->show();
  hide();
}

StationList* MainWindow::listFor(StationIndex station) const { return at(stationLists_, station); }

void MainWindow::focusFocusedList() {
  StationList* list = listFor(app_.state.focusedStation);
  if (list && list->isEnabled() && !list->isHidden()) list->setFocus(Qt::OtherFocusReason);
}

// MainView.

void MainWindow::setUrlText(const std::string& text) {
  urlLine_->setText(QString::fromStdString(text));
  // Paints at once, so the text appears even if the caller works on without returning to the event
  // loop.
  urlLine_->repaint();
}

void MainWindow::setStatusText(const std::string& text) {
  statusLabel_->setText(QString::fromStdString(text));
  statusLabel_->repaint();
}

void MainWindow::showProgress(std::int64_t received, std::int64_t total) {
  if (total > 0) {
    progressBar_->setRange(0, 100);
    // Multiplied before dividing, in 64 bits, so the fraction is not lost: 512 of 2048 gives 51200
    // / 2048 = 25. More received than announced stops at 100.
    progressBar_->setValue(static_cast<int>(std::min<std::int64_t>(100, received * 100 / total)));
  } else {
    progressBar_->setRange(0, 0);  // a busy bar: the length is not known
  }
  progressBar_->show();
}

void MainWindow::hideProgress() { progressBar_->hide(); }

void MainWindow::setBusyPointer(bool busy) {
  // Qt stacks override cursors, so only a real change may push or pop one; two pushes for one pop
  // would leave the wait cursor on.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void MainWindow::showFreeSpace() {
  const std::int64_t megabytes = freeMegabytes(app_.state.downloadFolder, app_.disk);
  const std::string separator = QLocale::system().groupSeparator().toStdString();
  downloadFolderLabel_->setText(
      QString::fromStdString(freeSpaceLabel(app_.state.downloadFolder, megabytes, separator)));
}

void MainWindow::beep() { QApplication::beep(); }

void MainWindow::onFeedsItemTriggered() {
  // One pass a run fills the lists: after it, what the dialog writes is
  // read at the next start.
  const bool listed = listButton_->isHidden();
  FeedsDialog dialog(app_, listed, this);
  // Until the list button has been hidden, the accepted feeds also replace those in the state, so
  // this run's pass can read them. Cancel leaves the state alone.
  if (dialog.exec() == QDialog::Accepted && !listed) app_.state.feeds = dialog.written();
}

// The button itself holds the state: listingStarted disables it, listingFoundNothing enables it
// for another try, and listingClosed hides it for good.
bool MainWindow::listingAllowed() const { return listButton_->isEnabled() && !listButton_->isHidden(); }

void MainWindow::listingStarted() { listButton_->setEnabled(false); }

void MainWindow::listingFoundNothing() { listButton_->setEnabled(true); }

void MainWindow::listingClosed() { listButton_->hide(); }

void MainWindow::listingFilled() { urlLine_->setEnabled(true); }

// Opens the list together with its focus menu item, since onFocusItemTriggered ignores a disabled
// list. A station outside the arrays is passed over.
void MainWindow::stationFilled(StationIndex k) {
  if (StationList* list = listFor(k)) list->setEnabled(true);
  if (QAction* item = at(focusItems_, k)) item->setEnabled(true);
}

void MainWindow::queueMarkingOpened() {
  // buildCommandStrip creates this button hidden, so it first appears here.
  markButton_->show();
  focusListButtonItem_->setEnabled(false);
}

void MainWindow::selectEntry(StationIndex k, int n) {
  if (StationList* list = listFor(k)) list->setCurrentIndex(n);
}

}  // namespace zelvarin
