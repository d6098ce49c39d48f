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

#include "app/paths.h"
#include "managing/download_folder_change.h"
#include "managing/file_deletion.h"
#include "managing/folder_chain.h"
#include "managing/listed_folder.h"
#include "platform/path_text.h"
#include "ui/filemanager/drive_list.h"
#include "ui/filemanager/folder_list.h"
#include "ui/list_accessibility.h"

namespace zelvarin {

namespace {

// Layout sizes, in pixels at 96 dpi (15 twips a pixel).
constexpr int kWindowWidth = 586;
constexpr int kWindowHeight = 397;
constexpr int kLeftColumn = 233;
constexpr int kRightColumn = 369;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool isArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

FileManagerWindow::FileManagerWindow(AppContext& app, QWidget* mainWindow, MainView& view, std::string ownFolder)
    : QMainWindow(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      app_(app),
      mainWindow_(mainWindow),
      view_(view),
      ownFolder_(std::move(ownFolder)) {
  setObjectName(QStringLiteral("zelvarin1"));
  setWindowTitle(QStringLiteral("ZelVarin"));
  setFont(QFont(QStringLiteral("Arial"), 9));
  installListAccessibility();
  buildControls();
  buildMenus();
  connectHandlers();
  resize(kWindowWidth, kWindowHeight);
  Form_Load();
}

void FileManagerWindow::buildControls() {
  auto* central = new QWidget(this);

  drive1_ = new DriveList(central);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setVolumes(app_.disk.volumes());
  drive1_->setAccessibleName(QStringLiteral("Drives"));
  drive1_->view()->setAccessibleName(QStringLiteral("Drives"));

  dir1_ = new FolderList(app_.disk, central);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setAccessibleName(QStringLiteral("Folders"));

  auto* frame2 = new QGroupBox(QStringLiteral("Ordo laux"), central);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* options = new QHBoxLayout(frame2);
  const char* const captions[2] = {"Tago (&T)", "Nomo(&N)"};
  for (int i = 0; i < 2; ++i) {
    optionS_[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame2);
    optionS_[i]->setObjectName(QStringLiteral("OptionS_%1").arg(i));
    optionS_[i]->installEventFilter(this);
    options->addWidget(optionS_[i]);
  }
  optionS_[0]->setChecked(true);

  commandR_ = new QPushButton(QStringLiteral("Revenu(&R)"), central);
  commandR_->setObjectName(QStringLiteral("CommandR"));
  commandR_->setAutoDefault(true);  // Enter on the focused button presses it, as Space does

  labelF_ = new QLabel(QStringLiteral("folder"), central);
  labelF_->setObjectName(QStringLiteral("LabelF"));
  labelF_->setTextFormat(Qt::PlainText);  // a folder name is never markup
  QFont labelFont(QStringLiteral("Arial"));
  labelFont.setPointSizeF(11.25);
  labelF_->setFont(labelFont);

  list1_ = new QListWidget(central);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setAccessibleName(QStringLiteral("MP3 files"));
  list1_->setSelectionMode(QAbstractItemView::SingleSelection);
  list1_->setUniformItemSizes(true);
  list1_->installEventFilter(this);

  auto* left = new QVBoxLayout;
  left->addWidget(drive1_);
  left->addWidget(dir1_, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(frame2);
  top->addStretch(1);
  top->addWidget(commandR_, 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  right->addLayout(top);
  right->addWidget(labelF_);
  right->addWidget(list1_, 1);
  auto* columns = new QHBoxLayout(central);
  columns->addLayout(left, kLeftColumn);
  columns->addLayout(right, kRightColumn);
  setCentralWidget(central);

  setTabOrder(list1_, drive1_);
  setTabOrder(drive1_, dir1_);
  setTabOrder(dir1_, optionS_[0]);
  setTabOrder(optionS_[0], optionS_[1]);
  setTabOrder(optionS_[1], commandR_);
  list1_->setFocus();
}

void FileManagerWindow::buildMenus() {
  QAction* sxangxu = menuBar()->addAction(QStringLiteral("Sxangu (&S)"));
  sxangxu->setObjectName(QStringLiteral("sxangxu"));
  connect(sxangxu, &QAction::triggered, this, &FileManagerWindow::sxangxu_Click);
  QAction* forvisxu = menuBar()->addAction(QStringLiteral("Forvisxu(&D)"));
  forvisxu->setObjectName(QStringLiteral("forvisxu"));
  connect(forvisxu, &QAction::triggered, this, &FileManagerWindow::forvisxu_Click);
}

void FileManagerWindow::connectHandlers() {
  connect(drive1_, &DriveList::changed, this, &FileManagerWindow::Drive1_Change);
  connect(drive1_, &DriveList::enterPressed, this, &FileManagerWindow::Drive1_KeyDown);
  connect(dir1_, &FolderList::changed, this, &FileManagerWindow::Dir1_Change);
  connect(dir1_, &FolderList::mouseDown, this, &FileManagerWindow::Dir1_MouseDown);
  connect(dir1_, &FolderList::keyDown, this, &FileManagerWindow::Dir1_KeyDown);
  connect(list1_, &QListWidget::itemDoubleClicked, this, &FileManagerWindow::List1_DblClick);
  for (int i = 0; i < 2; ++i) connect(optionS_[i], &QRadioButton::clicked, this, [this, i] { OptionS_Click(i); });
  connect(commandR_, &QPushButton::clicked, this, &FileManagerWindow::leave);
}

void FileManagerWindow::Form_Load() {
  SharedState& state = app_.state;
  listed_.setFolder(state.downloadFolder);
  // The download folder's volume must be mounted and the folder must exist.
  const std::string volume = app_.disk.volumeRoot(state.downloadFolder);
  bool missing = volume.empty();
  if (!missing) drive1_->chooseVolume(volume);
  if (!dir1_->setPath(withBackslash(state.downloadFolder))) missing = true;
  if (missing) {
    listed_.setFolder(ownFolder_);
    adoptDownloadFolder(app_, view_, withBackslash(ownFolder_));
    const std::string ownVolume = app_.disk.volumeRoot(ownFolder_);
    if (!ownVolume.empty()) drive1_->chooseVolume(ownVolume);
    dir1_->setPath(withBackslash(listed_.folder()));
  }

  dir1_->setPath(listingParent(state.downloadFolder, drive1_->root()));
  if (dir1_->listCount() == 0) return;
  for (int i = 0; i < dir1_->listCount(); ++i) {
    if (dir1_->entry(i) == state.downloadFolder) {
      dir1_->setListIndex(i);
      break;
    }
  }
  listed_.setFolder(state.downloadFolder);
  mklist();
}

void FileManagerWindow::mklist() {
  listed_.mklist(optionS_[0]->isChecked() ? Mp3Order::Newest : Mp3Order::ByName, app_.state.sortOrder);
  QStringList names;
  names.reserve(static_cast<qsizetype>(listed_.files().size()));
  for (const auto& name : listed_.files()) names.append(qPath(name));
  list1_->clear();
  list1_->addItems(names);
  labelF_->setText(qPath(folderLabel(listed_.folder())));
  if (list1_->count() > 0 && selectedRow() < 0) selectRow(0);
}

void FileManagerWindow::Drive1_Change() { dir1_->setPath(folderOnVolume(dir1_->path(), drive1_->root(), app_.disk)); }

void FileManagerWindow::Drive1_KeyDown() {
  dir1_->setPath(folderOnVolume(dir1_->path(), drive1_->root(), app_.disk));
  dir1_->setFocus();
}

void FileManagerWindow::Dir1_Change() {
  listed_.setFolder(dir1_->path());
  mklist();
}

void FileManagerWindow::Dir1_MouseDown() {
  if (!dir1_->hasEntry(dir1_->listIndex())) return;
  listed_.setFolder(dir1_->entry(dir1_->listIndex()));
  mklist();
}

void FileManagerWindow::Dir1_KeyDown(int key, int h) {
  if (!dir1_->hasEntry(h)) return;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      listed_.setFolder(dir1_->entry(h));
      mklist();
      list1_->setFocus();
      break;
    case Qt::Key_Left:
      drive1_->setFocus();
      break;
    case Qt::Key_Right:
      dir1_->setPath(dir1_->entry(h));
      if (dir1_->listCount() > 0) {
        listed_.setFolder(dir1_->entry(0));
        mklist();
      }
      break;
    case Qt::Key_Down:
      if (h < dir1_->listCount() - 1) {
        listed_.setFolder(dir1_->entry(h + 1));
        mklist();
      }
      break;
    case Qt::Key_Up:
      listed_.setFolder(dir1_->entry(dir1_->hasEntry(h - 1) ? h - 1 : h));
      mklist();
      break;
    default:
      break;
  }
}

int FileManagerWindow::selectedRow() const {
  const auto rows = list1_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void FileManagerWindow::selectRow(int row) {
  if (row < 0) {
    list1_->setCurrentRow(-1);
    list1_->clearSelection();
    return;
  }
  list1_->setCurrentRow(row);
}

void FileManagerWindow::List1_DblClick() {
  const int row = selectedRow();
  if (row < 0) return;
  app_.desktop.openFile(listed_.pathOf(static_cast<std::size_t>(row)));
}

void FileManagerWindow::OptionS_Click(int index) {
  if (index != app_.state.sortOrder) {
    app_.state.sortOrder = index;
    mklist();
  }
  list1_->setFocus();
}

void FileManagerWindow::forvisxu_Click() {
  const int row = selectedRow();
  if (row < 0) return;
  if (deleteListedFile(app_, view_, listed_, static_cast<std::size_t>(row)) != Deletion::Done) return;
  mklist();
  selectRow(rowAfterDeletion(row, listed_.files().size()));
}

void FileManagerWindow::sxangxu_Click() {
  changeDownloadFolder(app_, view_, listed_.folder(), QLocale::system().groupSeparator().toStdString());
}

void FileManagerWindow::leave() {
  if (mainWindow_) mainWindow_->show();
  hide();
  emit left();
}

void FileManagerWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  leave();
}

void FileManagerWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (centred_ || !screen()) return;
  centred_ = true;
  QRect frame = frameGeometry();
  frame.moveCenter(screen()->availableGeometry().center());
  move(frame.topLeft());
}

bool FileManagerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == list1_) {
    if (isEnter(key)) {
      List1_DblClick();
      return true;
    }
    if (key == Qt::Key_Left) {
      dir1_->setFocus();
      return true;
    }
  }
  // Any arrow in the sort options chooses the other one; the group's own
  // arrow handling would take the focus back from the file list.
  for (int i = 0; i < 2; ++i) {
    if (watched == optionS_[i] && isArrow(key)) {
      optionS_[1 - i]->setChecked(true);
      OptionS_Click(1 - i);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zelvarin
