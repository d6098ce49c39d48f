// SPDX-License-Identifier: GPL-3.0-or-later
// The file manager window: its controls and handlers.

#include "ui/filemanager/file_manager_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "file_manager/download_folder_change.h"
#include "file_manager/file_deletion.h"
#include "file_manager/folder_chain.h"
#include "file_manager/listed_folder.h"
#include "platform/path_text.h"
#include "text/own_text.h"
#include "text/paths.h"
#include "ui/filemanager/drive_list.h"
#include "ui/filemanager/folder_list.h"
#include "ui/list_accessibility.h"
#include "ui/shown_texts.h"

namespace zelvarin {

namespace {

// Layout sizes, in pixels at 96 dpi (15 twips a pixel).
constexpr int kWindowWidth = 586;
constexpr int kWindowHeight = 397;
// This and the right column's figure are passed to the layout as stretch factors, so only their
// ratio counts: out of 602 shares the left column takes 233, about 39 percent, at whatever width
// the window has.
constexpr int kLeftColumn = 233;
constexpr int kRightColumn = 369;

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool isArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

// The order of the steps matters. Controls and menus must exist before retranslate gives them
// captions, and the handlers are connected before loadWindow, which relies on the folder list's
// signals. Whatever the controls emit while they are being built reaches no handler of this
// window.
FileManagerWindow::FileManagerWindow(AppContext& app, QWidget* mainWindow, MainView& view, std::string ownFolder)
    : QMainWindow(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      app_(app),
      mainWindow_(mainWindow),
      view_(view),
      ownFolder_(std::move(ownFolder)) {
  setObjectName(QStringLiteral("fileManagerWindow"));
  setFont(QFont(QStringLiteral("Arial"), 9));
  installListAccessibility();
  buildControls();
  buildMenus();
  connectHandlers();
  retranslate();
  resize(kWindowWidth, kWindowHeight);
  loadWindow();
}

void FileManagerWindow::buildControls() {
  auto* central = new QWidget(this);

  driveList_ = new DriveList(central);
  driveList_->setObjectName(QStringLiteral("driveList"));
  driveList_->setVolumes(app_.disk.volumes());

  folderList_ = new FolderList(app_.disk, central);
  folderList_->setObjectName(QStringLiteral("folderList"));

  sortOrderBox_ = new QGroupBox(central);
  sortOrderBox_->setObjectName(QStringLiteral("sortOrderBox"));
  auto* options = new QHBoxLayout(sortOrderBox_);
  for (int i = 0; i < 2; ++i) {
    sortOptions_[i] = new QRadioButton(sortOrderBox_);
    sortOptions_[i]->setObjectName(QStringLiteral("sortOption_%1").arg(i));
    sortOptions_[i]->installEventFilter(this);
    options->addWidget(sortOptions_[i]);
  }
  // A new window starts with newest first. This leaves state.sortOrder alone, as the handlers
  // listen to clicked and setChecked does not send it.
  sortOptions_[0]->setChecked(true);

  backButton_ = new QPushButton(central);
  backButton_->setObjectName(QStringLiteral("backButton"));
  backButton_->setAutoDefault(true);  // Enter on the focused button presses it, as Space does

  folderLabel_ = new QLabel(QStringLiteral("folder"), central);
  folderLabel_->setObjectName(QStringLiteral("folderLabel"));
  folderLabel_->setTextFormat(Qt::PlainText);  // a folder name is never markup
  QFont labelFont(QStringLiteral("Arial"));
  labelFont.setPointSizeF(11.25);
  folderLabel_->setFont(labelFont);

  fileList_ = new QListWidget(central);
  fileList_->setObjectName(QStringLiteral("fileList"));
  fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
  fileList_->setUniformItemSizes(true);
  // The filter lets this window take Enter and Left before the list handles them itself.
  fileList_->installEventFilter(this);

  auto* left = new QVBoxLayout;
  left->addWidget(driveList_);
  left->addWidget(folderList_, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(sortOrderBox_);
  top->addStretch(1);
  top->addWidget(backButton_, 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  right->addLayout(top);
  right->addWidget(folderLabel_);
  right->addWidget(fileList_, 1);
  auto* columns = new QHBoxLayout(central);
  columns->addLayout(left, kLeftColumn);
  columns->addLayout(right, kRightColumn);
  setCentralWidget(central);

  // Each call places its second widget right after its first, so the chain has to be built from
  // front to back: files, drives, folders, the two sort options, then the back button.
  setTabOrder(fileList_, driveList_);
  setTabOrder(driveList_, folderList_);
  setTabOrder(folderList_, sortOptions_[0]);
  setTabOrder(sortOptions_[0], sortOptions_[1]);
  setTabOrder(sortOptions_[1], backButton_);
  fileList_->setFocus();
}

void FileManagerWindow::buildMenus() {
  changeFolderItem_ = menuBar()->addAction(QString());
  changeFolderItem_->setObjectName(QStringLiteral("changeFolderItem"));
  connect(changeFolderItem_, &QAction::triggered, this, &FileManagerWindow::onChangeFolderItemTriggered);
  deleteItem_ = menuBar()->addAction(QString());
  deleteItem_->setObjectName(QStringLiteral("deleteItem"));
  connect(deleteItem_, &QAction::triggered, this, &FileManagerWindow::onDeleteItemTriggered);
}

// Safe to run repeatedly: it only sets texts. The folder label is left out because refreshFileList
// fills it with a path, which has no translation.
void FileManagerWindow::retranslate() {
  constexpr const char* context = "FileManagerWindow";
  setWindowTitle(shown(context, ownText("FileManagerWindow", "ZelVarin")));
  driveList_->setAccessibleName(shown(context, ownText("FileManagerWindow", "Drives")));
  // The drop-down's pop-up list is a widget of its own and does not take over the combo box's
  // accessible name.
  driveList_->view()->setAccessibleName(driveList_->accessibleName());
  folderList_->setAccessibleName(shown(context, ownText("FileManagerWindow", "Folders")));
  sortOrderBox_->setTitle(shown(context, ownText("FileManagerWindow", "Ordo laux")));
  sortOptions_[0]->setText(shown(context, ownText("FileManagerWindow", "Tago (&T)")));
  sortOptions_[1]->setText(shown(context, ownText("FileManagerWindow", "Nomo(&N)")));
  backButton_->setText(shown(context, ownText("FileManagerWindow", "Revenu(&R)")));
  fileList_->setAccessibleName(shown(context, ownText("FileManagerWindow", "MP3 files")));
  changeFolderItem_->setText(shown(context, ownText("FileManagerWindow", "Sxangu (&S)")));
  deleteItem_->setText(shown(context, ownText("FileManagerWindow", "Forvisxu(&D)")));
}

// Only a language change may reach retranslate: setFont in the constructor can send a font change
// here while the control pointers are still null.
void FileManagerWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

// The sort options are connected through clicked, not toggled, so checking one from code runs no
// handler; eventFilter therefore calls onSortOptionClicked itself.
void FileManagerWindow::connectHandlers() {
  connect(driveList_, &DriveList::changed, this, &FileManagerWindow::onDriveChanged);
  connect(driveList_, &DriveList::enterPressed, this, &FileManagerWindow::onDriveListEnterPressed);
  connect(folderList_, &FolderList::changed, this, &FileManagerWindow::onFolderChanged);
  connect(folderList_, &FolderList::mousePressed, this, &FileManagerWindow::onFolderListMousePressed);
  connect(folderList_, &FolderList::keyPressed, this, &FileManagerWindow::onFolderListKeyPressed);
  connect(fileList_, &QListWidget::itemDoubleClicked, this, &FileManagerWindow::openSelectedFile);
  for (int i = 0; i < 2; ++i)
    connect(sortOptions_[i], &QRadioButton::clicked, this, [this, i] { onSortOptionClicked(i); });
  connect(backButton_, &QPushButton::clicked, this, &FileManagerWindow::leave);
}

// Opens on the download folder, or on ownFolder_ when the volume or the folder cannot be had, then
// shows the parent in the folder list with the download folder highlighted. The calls on the two
// lists run onDriveChanged and onFolderChanged along the way, so listed_ may change several times
// before the end.
void FileManagerWindow::loadWindow() {
  SharedState& state = app_.state;
  listed_.setFolder(state.downloadFolder);
  // The download folder's volume must be mounted and the folder must exist.
  const std::string volume = app_.disk.volumeRoot(state.downloadFolder);
  bool missing = volume.empty();
  if (!missing) driveList_->chooseVolume(volume);
  if (!folderList_->setPath(withTrailingSeparator(state.downloadFolder))) missing = true;
  if (missing) {
    listed_.setFolder(ownFolder_);
    adoptDownloadFolder(app_, view_, withTrailingSeparator(ownFolder_));
    const std::string ownVolume = app_.disk.volumeRoot(ownFolder_);
    if (!ownVolume.empty()) driveList_->chooseVolume(ownVolume);
    folderList_->setPath(withTrailingSeparator(listed_.folder()));
  }

  // The list moves up to the parent so that the download folder appears as a sub-folder: for
  // /music/pod it shows /music, and pod is one of the entries searched below.
  folderList_->setPath(listingParent(state.downloadFolder, driveList_->root()));
  // Without sub-folders there is nothing to highlight, and the file list stays as any earlier
  // onFolderChanged filled it.
  if (folderList_->listCount() == 0) return;
  for (int i = 0; i < folderList_->listCount(); ++i) {
    // The paths must match as exact text. When none does, the highlight stays where setPath left
    // it.
    if (folderList_->entry(i) == state.downloadFolder) {
      folderList_->setListIndex(i);
      break;
    }
  }
  // Moving the folder list to the parent made onFolderChanged list the parent's files. Setting the
  // highlight sends no signal this window handles, so the download folder has to be listed
  // explicitly.
  listed_.setFolder(state.downloadFolder);
  refreshFileList();
}

void FileManagerWindow::refreshFileList() {
  // The order is taken from the radio buttons, not from state.sortOrder. That field is overwritten
  // only when readFiles returns a value, and onSortOptionClicked compares against it later.
  if (const auto kept = listed_.readFiles(sortOptions_[0]->isChecked() ? Mp3Order::Newest : Mp3Order::ByName))
    app_.state.sortOrder = *kept;
  QStringList names;
  names.reserve(static_cast<qsizetype>(listed_.files().size()));
  // Names are added in the order of files(), so row n is file n. Opening and deleting use the row
  // as an index into listed_ and would hit the wrong file if the widget sorted or skipped
  // anything.
  for (const auto& name : listed_.files()) names.append(qPath(name));
  fileList_->clear();
  fileList_->addItems(names);
  folderLabel_->setText(qPath(folderLabel(listed_.folder())));
  // Clearing the list dropped the selection, so the first file is selected here. A caller that
  // wants another row selects it after this method returns, as onDeleteItemTriggered does.
  if (fileList_->count() > 0 && selectedRow() < 0) selectRow(0);
}

// Only the folder list is moved here. If that makes its folder a different one, its changed signal
// leads to onFolderChanged, which refills the file list.
void FileManagerWindow::onDriveChanged() {
  folderList_->setPath(folderOnVolume(folderList_->path(), driveList_->root(), app_.disk));
}

// Enter on the volume already shown reads its folder again, which renews the sub-folders but sends
// no changed signal, so the file list is left alone.
void FileManagerWindow::onDriveListEnterPressed() {
  folderList_->setPath(folderOnVolume(folderList_->path(), driveList_->root(), app_.disk));
  folderList_->setFocus();
}

void FileManagerWindow::onFolderChanged() {
  listed_.setFolder(folderList_->path());
  refreshFileList();
}

// A single click lists the files of the highlighted folder without entering it, so listed_ and the
// folder list's own path may differ from here on.
void FileManagerWindow::onFolderListMousePressed() {
  if (!folderList_->hasEntry(folderList_->listIndex())) return;
  listed_.setFolder(folderList_->entry(folderList_->listIndex()));
  refreshFileList();
}

// The signal comes before the folder list moves its highlight, so h is the old entry and the Up,
// Down and Right cases work out where the highlight is about to go. They must stay in step with
// FolderList::keyPressEvent.
void FileManagerWindow::onFolderListKeyPressed(int key, int h) {
  if (!folderList_->hasEntry(h)) return;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      listed_.setFolder(folderList_->entry(h));
      refreshFileList();
      fileList_->setFocus();
      break;
    case Qt::Key_Left:
      driveList_->setFocus();
      break;
    case Qt::Key_Right:
      // Entering a new folder puts the highlight on -1 and lists that folder through
      // onFolderChanged. The folder list then steps on to entry 0, so the first sub-folder, if
      // there is one, is listed to match.
      folderList_->setPath(folderList_->entry(h));
      if (folderList_->listCount() > 0) {
        listed_.setFolder(folderList_->entry(0));
        refreshFileList();
      }
      break;
    case Qt::Key_Down:
      // On the last entry nothing moves, so nothing is listed. With no sub-folders and h at -1 the
      // test reads -1 < -1 and fails too.
      if (h < folderList_->listCount() - 1) {
        listed_.setFolder(folderList_->entry(h + 1));
        refreshFileList();
      }
      break;
    case Qt::Key_Up:
      // At the volume's root there is no entry above, so the same folder is listed again.
      listed_.setFolder(folderList_->entry(folderList_->hasEntry(h - 1) ? h - 1 : h));
      refreshFileList();
      break;
    default:
      break;
  }
}

// Goes by the selection, not the current row, since Qt keeps the two apart and a row can be
// current without being selected.
int FileManagerWindow::selectedRow() const {
  const auto rows = fileList_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

// A negative row means no selection; both the current row and the selection are cleared for it.
void FileManagerWindow::selectRow(int row) {
  if (row < 0) {
    fileList_->setCurrentRow(-1);
    fileList_->clearSelection();
    return;
  }
  fileList_->setCurrentRow(row);
}

void FileManagerWindow::openSelectedFile() {
  const int row = selectedRow();
  if (row < 0) return;
  app_.desktop.openFile(listed_.pathOf(static_cast<std::size_t>(row)));
}

// The option must already be checked when this runs, because refreshFileList reads the order from
// the buttons. Choosing the order in force keeps the list and its selection, and only the focus
// moves.
void FileManagerWindow::onSortOptionClicked(int index) {
  if (index != app_.state.sortOrder) {
    app_.state.sortOrder = index;
    refreshFileList();
  }
  fileList_->setFocus();
}

void FileManagerWindow::onDeleteItemTriggered() {
  const int row = selectedRow();
  if (row < 0) return;
  // Any result other than Done leaves the list and the selection untouched.
  if (deleteListedFile(app_, view_, listed_, static_cast<std::size_t>(row)) != Deletion::Done) return;
  refreshFileList();
  // This has to follow the refresh, which selected row 0 and brought files() to the new count.
  selectRow(rowAfterDeletion(row, listed_.files().size()));
}

void FileManagerWindow::onChangeFolderItemTriggered() {
  // The folder handed over is the one whose files are listed, which after a single click need not
  // be the folder list's current one.
  changeDownloadFolder(app_, view_, listed_.folder(), QLocale::system().groupSeparator().toStdString());
}

// The main window appears before this one hides, so the screen is not left empty in between. The
// signal goes last, and nothing here touches the window after its owner has heard it.
void FileManagerWindow::leave() {
  if (mainWindow_) mainWindow_->show();
  hide();
  emit left();
}

// Closing the window by its frame takes the same way out as the back button.
void FileManagerWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  leave();
}

void FileManagerWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Centring happens once, so a later show keeps the place the user gave the window. Without a
  // screen centred_ stays false and the next show tries again.
  if (centred_ || !screen()) return;
  centred_ = true;
  QRect frame = frameGeometry();
  // The frame, title bar included, is centred: a 600 by 440 frame in a free area of 1920 by 1040
  // at the origin lands at 660, 300.
  frame.moveCenter(screen()->availableGeometry().center());
  move(frame.topLeft());
}

// Returning true keeps the key from the watched control; everything not handled here goes on to
// the base class.
bool FileManagerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == fileList_) {
    if (isEnter(key)) {
      openSelectedFile();
      return true;
    }
    if (key == Qt::Key_Left) {
      folderList_->setFocus();
      return true;
    }
  }
  // Any arrow in the sort options chooses the other one; the group's own
  // arrow handling would take the focus back from the file list.
  for (int i = 0; i < 2; ++i) {
    if (watched == sortOptions_[i] && isArrow(key)) {
      // With two options, 1 - i is the other one: 0 gives 1 and 1 gives 0.
      sortOptions_[1 - i]->setChecked(true);
      onSortOptionClicked(1 - i);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zelvarin
