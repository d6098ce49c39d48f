// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "app/app_context.h"
#include "fakes/fake_app.h"
#include "file_manager/listed_folder.h"
#include "support/accessible_tree.h"
#include "support/enter_keys.h"
#include "support/entries.h"
#include "ui/filemanager/drive_list.h"
#include "ui/filemanager/file_manager_window.h"
#include "ui/filemanager/folder_list.h"

using namespace zelvarin;
using namespace zelvarin::testing;

namespace fs = std::filesystem;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Gives a local time. Text in another form, such as an empty string, gives an invalid QDateTime.
QDateTime at(const QString& text) { return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The fakes behind one file manager, over a fresh folder that is a volume
// of its own (so the folder list's chain starts there).
struct World : FakeApp {
  // The root lies under both volumes, "/" and its own. The drive list is expected to choose the
  // root itself, the closer of the two.
  World() {
    disk.volumeList = {{"/", "/"}, {root.str(), "test"}};
    own = folder("own");
  }

  // Creates `relative` (and its parents) under the root; its full path.
  std::string folder(const std::string& relative) const {
    // A folder that exists already is no error, so tests also call this after file() just to get
    // the path.
    const fs::path p = root.path() / relative;
    fs::create_directories(p);
    return p.string();
  }
  // Only builds the path, so it also serves for folders that are meant to be missing, such as
  // P/Gone.
  std::string path(const std::string& relative) const { return (root.path() / relative).string(); }
  // A file modified at `time`, local time.
  void file(const std::string& relative, const QDateTime& time) const {
    const std::string full = root.write(relative, "mp3").string();
    QFile f(q(full));
    // The time can be set only while the file is open. A failed check here ends this helper but
    // not the test that called it.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
  }
  // The window fills its lists while it is being built, so the download folder has to be set
  // first. It goes on using this object's members, so a test declares the window after its World
  // and the window is destroyed first.
  std::unique_ptr<FileManagerWindow> open(const std::string& downloadFolder) {
    state.downloadFolder = downloadFolder;
    return std::make_unique<FileManagerWindow>(app, &mainWindow, view, own);
  }
  // The word "(none)" comes back as long as nothing has been stored, which lets a test show that
  // the window did not write the setting.
  std::string hozon() const { return settings.readSetting("hozon", "(none)"); }

  TempFolder root;
  std::string own;
  FakeMainView view;
  QWidget mainWindow;
};

QListWidget* fileList(QWidget& w) { return w.findChild<QListWidget*>(QStringLiteral("fileList")); }
FolderList* folderList(QWidget& w) { return w.findChild<FolderList*>(QStringLiteral("folderList")); }
DriveList* driveList(QWidget& w) { return w.findChild<DriveList*>(QStringLiteral("driveList")); }
// Shares its name with the program's folderLabel, which takes a path and gives the text for it.
// The argument type chooses between them, and opensOnTheDownloadFolder uses both in one
// comparison.
QString folderLabel(QWidget& w) { return w.findChild<QLabel*>(QStringLiteral("folderLabel"))->text(); }
// Option 0 orders by day and option 1 by name, the same numbers that state.sortOrder holds.
QRadioButton* sortOption(QWidget& w, int i) {
  return w.findChild<QRadioButton*>(QStringLiteral("sortOption_%1").arg(i));
}
QAction* action(QWidget& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }

QStringList files(QWidget& w) {
  QStringList out;
  for (int i = 0; i < fileList(w)->count(); ++i) out << fileList(w)->item(i)->text();
  return out;
}

// Reads the selection and not the current row, so the result is -1 when nothing is selected, even
// if the list has files.
int selectedRow(QWidget& w) {
  const auto rows = fileList(w)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

// Keyboard focus belongs to the active window, so a test that asks for QApplication::focusWidget()
// has to wait here first.
void showActive(QWidget& w) {
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

// The texts come with their marks: a star for a file that is in the download folder and "#" for a
// place in the queue.
QStringList marks(const World& world, StationIndex k) {
  QStringList out;
  for (const auto& t : shownTexts(world.state.station(k))) out << q(t);
  return out;
}

}  // namespace

class FileManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void buildsTheWindow() {
    World world;
    auto w = world.open(world.folder("Radio"));
    QCOMPARE(w->objectName(), QStringLiteral("fileManagerWindow"));
    QCOMPARE(w->windowTitle(), QStringLiteral("ZelVarin"));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(action(*w, "changeFolderItem")->text(), QStringLiteral("Sxangu (&S)"));
    QCOMPARE(action(*w, "deleteItem")->text(), QStringLiteral("Forvisxu(&D)"));
    QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("backButton"))->text(), QStringLiteral("Revenu(&R)"));
    QCOMPARE(sortOption(*w, 0)->text(), QStringLiteral("Tago (&T)"));
    QCOMPARE(sortOption(*w, 1)->text(), QStringLiteral("Nomo(&N)"));
    QVERIFY(sortOption(*w, 0)->isChecked());
    QCOMPARE(w->findChild<QGroupBox*>(QStringLiteral("sortOrderBox"))->title(), QStringLiteral("Ordo laux"));

    showActive(*w);
    // The window opens with the focus in the file list, which is where the round of Tab keys below
    // starts and ends.
    QCOMPARE(QApplication::focusWidget(), fileList(*w));
    const QList<QWidget*> order{driveList(*w), folderList(*w), sortOption(*w, 0),
                                w->findChild<QPushButton*>("backButton"), fileList(*w)};
    // Each key goes to the widget that has the focus at that moment. The two sort options count as
    // one stop, at the checked one, so five steps lead back to the file list.
    for (QWidget* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void screenReaderNamesAndFocus() {
    World world;
    world.folder("Radio/Old");
    world.file("Radio/a.mp3", at("2013-03-01 10:00:00"));
    // This file is the newer one, so it stands first in day order and is the current item that the
    // screen reader names.
    world.file("Radio/b.mp3", at("2013-03-02 10:00:00"));
    auto w = world.open(world.folder("Radio"));
    // The drive list, the list it drops down, the folder list, the file list.
    // On Linux Qt gives a combo box the name of its chosen item and leaves
    // its own name to other desktops.
    QCOMPARE(fieldNames(*w), (QStringList{driveList(*w)->currentText(), "Drives", "Folders", "MP3 files"}));
    QCOMPARE(driveList(*w)->accessibleName(), QStringLiteral("Drives"));

    showActive(*w);
    // The folder list keeps its highlighted folder, but only the file list
    // and its current file say they have the focus.
    QVERIFY(folderList(*w)->currentIndex().isValid());
    QCOMPARE(focusClaims(*w), QStringLiteral("MP3 files; item b.mp3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), folderList(*w));
    // After "item " come the two spaces by which the folder list sets Radio in under the root, so
    // the indentation is part of the name that is read out.
    QCOMPARE(focusClaims(*w), QStringLiteral("Folders; item   Radio"));
  }

  void sortOrders_data() {
    QTest::addColumn<QStringList>("names");  // a name ending in "/" is a folder
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("byDay");
    QTest::addColumn<QStringList>("byName");
    // By day the newest file comes first. By name upper and lower case count alike: in plain byte
    // order B.MP3 would come before a.mp3.
    QTest::newRow("three files") << QStringList{"a.mp3", "B.MP3", "c.mpga"}
                                 << QStringList{"2013-03-02 10:00:00", "2013-03-03 09:00:00", "2013-03-01 23:59:59"}
                                 << QStringList{"B.MP3", "a.mp3", "c.mpga"} << QStringList{"a.mp3", "B.MP3", "c.mpga"};
    // With equal times the day order falls back on the name, but downwards, so y.mp3 comes before
    // x.mp3.
    QTest::newRow("equal times") << QStringList{"x.mp3", "y.mp3"}
                                 << QStringList{"2013-03-02 10:00:00", "2013-03-02 10:00:00"}
                                 << QStringList{"y.mp3", "x.mp3"} << QStringList{"x.mp3", "y.mp3"};
    // Compared as text, an hour written "9" would rank above "10". The row makes sure that
    // 10:00:00 counts as later than 09:05:07.
    QTest::newRow("two-digit hours") << QStringList{"early.mp3", "late.mp3"}
                                     << QStringList{"2013-03-03 09:05:07", "2013-03-03 10:00:00"}
                                     << QStringList{"late.mp3", "early.mp3"} << QStringList{"early.mp3", "late.mp3"};
    // The last extension decides, in either case: talk.mp3.mpga is listed and song.mp3.txt is not.
    // The folder dir.mp3 has a fitting name but is not a file.
    QTest::newRow("only mp3 and mpga files")
        << QStringList{"song.mp3.txt", "song.mp4", "dir.mp3/", "SONG.MPGA", "talk.mp3.mpga"}
        << QStringList{"2013-03-01 10:00:00", "2013-03-01 10:00:00", "", "2013-03-01 11:00:00", "2013-03-01 12:00:00"}
        << QStringList{"talk.mp3.mpga", "SONG.MPGA"} << QStringList{"SONG.MPGA", "talk.mp3.mpga"};
  }
  void sortOrders() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, times);
    QFETCH(QStringList, byDay);
    QFETCH(QStringList, byName);
    World world;
    const std::string radio = world.folder("Radio");
    for (int i = 0; i < names.size(); ++i) {
      // The time of a folder row is not used, so the data can leave it empty.
      if (names[i].endsWith('/'))
        world.folder("Radio/" + names[i].toStdString());
      else
        world.file("Radio/" + names[i].toStdString(), at(times[i]));
    }
    // Set to the name order on purpose: opening the window must go back to the day order and store
    // 0.
    world.state.sortOrder = 1;
    auto w = world.open(radio);
    showActive(*w);
    QCOMPARE(files(*w), byDay);
    // Filling the list selects its first file, so a key or a menu item can act on it at once.
    QCOMPARE(selectedRow(*w), 0);
    QCOMPARE(world.state.sortOrder, 0);

    QTest::mouseClick(sortOption(*w, 1), Qt::LeftButton);
    QCOMPARE(files(*w), byName);
    QCOMPARE(world.state.sortOrder, 1);
    // Choosing an order hands the focus back to the file list, so the user can go on with the
    // arrow keys there.
    QCOMPARE(QApplication::focusWidget(), fileList(*w));
    QTest::mouseClick(sortOption(*w, 0), Qt::LeftButton);
    QCOMPARE(files(*w), byDay);
    QCOMPARE(world.state.sortOrder, 0);
  }

  void arrowKeyInTheOptionsChoosesTheOtherAndLeaves() {
    World world;
    const std::string radio = world.folder("Radio");
    world.file("Radio/a.mp3", at("2013-03-01 10:00:00"));
    world.file("Radio/b.mp3", at("2013-03-01 11:00:00"));
    auto w = world.open(radio);
    showActive(*w);
    // Indexed by the sort order: entry 0 is newest first, entry 1 is by name.
    const QStringList ordered[2] = {{"b.mp3", "a.mp3"}, {"a.mp3", "b.mp3"}};
    // Each key goes down on the option that is chosen at that moment.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left}) {
      // With two options each arrow key leads to the other one, going round at the ends. The order
      // runs 0, 1, 0, 1, 0 over the four keys, and since the focus leaves every time, it is put
      // back on the options first.
      const int from = world.state.sortOrder;
      sortOption(*w, from)->setFocus();
      QTest::keyClick(sortOption(*w, from), key);
      QVERIFY(sortOption(*w, 1 - from)->isChecked());
      QCOMPARE(world.state.sortOrder, 1 - from);
      QCOMPARE(files(*w), ordered[1 - from]);
      QCOMPARE(QApplication::focusWidget(), fileList(*w));
    }
  }

  void sortOptionChosenAgainDoesNotRebuild() {
    World world;
    const std::string radio = world.folder("Radio");
    world.file("Radio/a.mp3", at("2013-03-01 10:00:00"));
    auto w = world.open(radio);
    showActive(*w);
    // Makes the name order the chosen one, so that the second click below falls on an option that
    // is already checked.
    QTest::mouseClick(sortOption(*w, 1), Qt::LeftButton);
    // The file is added behind the window's back. If the second click read the folder again, b.mp3
    // would turn up in the list.
    world.file("Radio/b.mp3", at("2013-03-01 11:00:00"));
    // Moves the focus away from the file list, so that its return after the click can be seen.
    w->findChild<QPushButton*>("backButton")->setFocus();
    QTest::mouseClick(sortOption(*w, 1), Qt::LeftButton);
    QCOMPARE(files(*w), QStringList{"a.mp3"});
    QCOMPARE(QApplication::focusWidget(), fileList(*w));
  }

  // With no files there is nothing to select, but the label must still name the folder that was
  // opened.
  void emptyFolderShowsItsLabel() {
    World world;
    world.folder("P/Other");
    const std::string empty = world.folder("P/Empty");
    auto w = world.open(empty);
    QCOMPARE(fileList(*w)->count(), 0);
    QCOMPARE(selectedRow(*w), -1);
    QCOMPARE(folderLabel(*w), q(empty));
  }

  void opensOnTheDownloadFolder_data() {
    QTest::addColumn<QString>("stored");   // relative to the root
    QTest::addColumn<bool>("trailing");    // stored with a trailing separator
    QTest::addColumn<bool>("mounted");     // its volume is mounted
    QTest::addColumn<QString>("dirPath");  // the folder list's current folder afterwards
    QTest::addColumn<int>("highlighted");  // the folder list's highlight
    QTest::addColumn<QString>("listed");   // the folder whose files show
    QTest::addColumn<bool>("fallsBack");
    // P holds Other and Radio, in this order, so Radio is entry 1. The folder list stands on the
    // parent and highlights the download folder in it.
    QTest::newRow("existing") << "P/Radio" << false << true << "P" << 1 << "P/Radio" << false;
    // With the separator at the end the stored path matches no sub-folder entry, so the highlight
    // stays on P itself (-1), while the files of Radio are listed all the same.
    QTest::newRow("trailing separator") << "P/Radio" << true << true << "P" << -1 << "P/Radio/" << false;
    QTest::newRow("missing folder") << "P/Gone" << false << true << "" << 0 << "own/" << true;
    QTest::newRow("volume not mounted") << "P/Radio" << false << false << "" << 0 << "own/" << true;
  }
  void opensOnTheDownloadFolder() {
    QFETCH(QString, stored);
    QFETCH(bool, trailing);
    QFETCH(bool, mounted);
    QFETCH(QString, dirPath);
    QFETCH(int, highlighted);
    QFETCH(QString, listed);
    QFETCH(bool, fallsBack);
    World world;
    world.folder("P/Other");
    world.folder("P/Radio/Sub");
    world.file("P/Radio/old.mp3", at("2013-03-01 10:00:00"));
    world.file("P/Radio/new.mp3", at("2013-03-02 10:00:00"));
    world.file("own/own.mp3", at("2013-03-02 10:00:00"));
    // The folder still exists on the disk but no listed volume holds it. The window must go by the
    // volume list and not just by whether the folder is there.
    if (!mounted) world.disk.volumeList = {{world.own, "own"}};
    std::string download = world.path(stored.toStdString());
    if (trailing) download += '/';

    auto w = world.open(download);
    const QStringList radioFiles{"new.mp3", "old.mp3"};
    // The program's own folder takes over and is stored at once, with a separator at the end, in
    // the state and in the settings. The label shows it without the separator.
    if (fallsBack) {
      QCOMPARE(q(world.state.downloadFolder), q(world.own + "/"));
      QCOMPARE(q(world.hozon()), q(world.own + "/"));
      QCOMPARE(files(*w), QStringList{"own.mp3"});
      QCOMPARE(folderLabel(*w), q(world.own));
      QVERIFY(world.view.freeSpaceShown > 0);
      return;
    }
    // A folder that can be used is kept exactly as it was stored, a separator at the end included,
    // and nothing is written to the settings.
    QCOMPARE(q(world.state.downloadFolder), q(download));
    QCOMPARE(q(world.hozon()), QStringLiteral("(none)"));
    QCOMPARE(q(folderList(*w)->path()), q(world.path(dirPath.toStdString())));
    QCOMPARE(folderList(*w)->listIndex(), highlighted);
    QCOMPARE(q(driveList(*w)->root()), q(world.root.str()));
    QCOMPARE(files(*w), radioFiles);
    QCOMPARE(folderLabel(*w), q(folderLabel(world.path(listed.toStdString()))));
  }

  void folderKeys_data() {
    QTest::addColumn<int>("from");  // highlighted entry when the key goes down
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("listed");   // the listed folder afterwards, relative to the root
    QTest::addColumn<QString>("current");  // the folder list's current folder afterwards
    QTest::addColumn<int>("highlighted");
    // the folder list on P: -2 the root, -1 P, then 0 A (holds A1), 1 B, 2 C.
    QTest::newRow("down on first") << 0 << int(Qt::Key_Down) << "P/B"
                                   << "P" << 1;
    QTest::newRow("down on middle") << 1 << int(Qt::Key_Down) << "P/C"
                                    << "P" << 2;
    // The highlight cannot move down any further, so nothing new is listed and P/B stays from the
    // opening.
    QTest::newRow("down on last") << 2 << int(Qt::Key_Down) << "P/B"
                                  << "P" << 2;
    QTest::newRow("up on first") << 0 << int(Qt::Key_Up) << "P"
                                 << "P" << -1;
    QTest::newRow("up on middle") << 1 << int(Qt::Key_Up) << "P/A"
                                  << "P" << 0;
    // The highlight cannot move up either, but here the highlighted folder, the root, is listed
    // all the same.
    QTest::newRow("up on top") << -2 << int(Qt::Key_Up) << ""
                               << "P" << -2;
    // Enter lists the highlighted folder without going into it, so the current folder stays P.
    QTest::newRow("enter on last") << 2 << int(Qt::Key_Return) << "P/C"
                                   << "P" << 2;
    QTest::newRow("keypad enter on first") << 0 << int(Qt::Key_Enter) << "P/A"
                                           << "P" << 0;
    // Right goes into the folder. A has a sub-folder, so A1 gets the highlight and is the one
    // listed.
    QTest::newRow("right into sub-folders") << 0 << int(Qt::Key_Right) << "P/A/A1"
                                            << "P/A" << 0;
    // C has no sub-folders, so the highlight falls on C itself (-1) and C is listed.
    QTest::newRow("right into a leaf") << 2 << int(Qt::Key_Right) << "P/C"
                                       << "P/C" << -1;
  }
  void folderKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QString, listed);
    QFETCH(QString, current);
    QFETCH(int, highlighted);
    World world;
    world.folder("P/A/A1");
    world.folder("P/C");
    world.file("P/B/b.mp3", at("2013-03-01 10:00:00"));
    auto w = world.open(world.path("P/B"));
    FolderList* dir = folderList(*w);
    QCOMPARE(dir->listIndex(), 1);
    // This moves the highlight but lists nothing. The row "down on last" relies on it: P/B is
    // still the listed folder there.
    dir->setListIndex(from);
    // The Enter key of the keypad arrives with the keypad modifier, the main Return key without
    // it.
    QTest::keyClick(dir, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // An empty name has to be handled apart, because joining it to the root would add a separator
    // at the end that the window does not show.
    const auto rel = [&](const QString& r) { return q(r.isEmpty() ? world.root.str() : world.path(r.toStdString())); };
    QCOMPARE(folderLabel(*w), rel(listed));
    QCOMPARE(q(dir->path()), rel(current));
    QCOMPARE(dir->listIndex(), highlighted);
  }

  void keysMoveTheFocus_data() { addEnterKeyRows(); }
  void keysMoveTheFocus() {
    QFETCH(bool, keypad);
    World world;
    world.file("P/B/b.mp3", at("2013-03-01 10:00:00"));
    world.folder("P/C");
    auto w = world.open(world.path("P/B"));
    showActive(*w);
    // Left leads from the files to the folders and on to the drives, and Enter leads back the same
    // way.
    QTest::keyClick(fileList(*w), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), folderList(*w));
    QTest::keyClick(folderList(*w), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), driveList(*w));
    pressEnter(driveList(*w), keypad);
    QCOMPARE(QApplication::focusWidget(), folderList(*w));
    // Enter in the drive list just passes the focus on. The volume has not changed, so the folder
    // list must not jump to the volume's root.
    QCOMPARE(q(folderList(*w)->path()), q(world.path("P")));
    pressEnter(folderList(*w), keypad);
    QCOMPARE(QApplication::focusWidget(), fileList(*w));
    QCOMPARE(files(*w), QStringList{"b.mp3"});
  }

  void mouseInTheFolderList() {
    World world;
    world.file("P/B/b.mp3", at("2013-03-01 10:00:00"));
    world.file("P/C/c.mp3", at("2013-03-01 10:00:00"));
    world.folder("P/C/C1");
    auto w = world.open(world.path("P/B"));
    showActive(*w);
    FolderList* dir = folderList(*w);
    // The last entry is C, after the root, P and B. A single click does not rebuild the folder
    // list, so the same point can be used for the double click.
    const QPoint onC = dir->visualItemRect(dir->item(dir->count() - 1)).center();
    // An item view receives its mouse events through the viewport, so the clicks are sent there
    // and not to the list itself.
    QTest::mouseClick(dir->viewport(), Qt::LeftButton, {}, onC);
    QCOMPARE(files(*w), QStringList{"c.mp3"});
    QCOMPARE(q(dir->path()), q(world.path("P")));
    // The first click has only listed C; the double click goes into it. C's own files stay listed,
    // unlike the Right key, which would list the first sub-folder.
    QTest::mouseDClick(dir->viewport(), Qt::LeftButton, {}, onC);
    QCOMPARE(q(dir->path()), q(world.path("P/C")));
    QCOMPARE(q(dir->entry(0)), q(world.path("P/C/C1")));
    QCOMPARE(folderLabel(*w), q(world.path("P/C")));
  }

  void choosingAVolume() {
    World world;
    TempFolder other;
    other.write("x.mp3", "mp3");
    // The third volume is in the list but has no folder on the disk, so choosing it must fail.
    world.disk.volumeList = {{world.root.str(), "test"}, {other.str(), "other"}, {"/nowhere-mounted", "gone"}};
    world.file("P/B/b.mp3", at("2013-03-01 10:00:00"));
    auto w = world.open(world.path("P/B"));
    DriveList* drive = driveList(*w);
    // The drive list keeps each volume's path as a byte array in the item data, so the search has
    // to use the same type.
    drive->setCurrentIndex(drive->findData(QByteArray::fromStdString(other.str())));
    QCOMPARE(q(folderList(*w)->path()), q(other.str()));
    QCOMPARE(files(*w), QStringList{"x.mp3"});
    // A volume that cannot be read leaves the folder list where it was.
    drive->setCurrentIndex(drive->findData(QByteArray("/nowhere-mounted")));
    QCOMPARE(q(folderList(*w)->path()), q(other.str()));
    // Back on the first volume, the folder list starts at its root.
    drive->setCurrentIndex(drive->findData(QByteArray::fromStdString(world.root.str())));
    QCOMPARE(q(folderList(*w)->path()), q(world.root.str()));
  }

  void opensTheSelectedFile_data() { addEnterKeyRows(); }
  void opensTheSelectedFile() {
    QFETCH(bool, keypad);
    World world;
    const std::string radio = world.folder("Radio");
    world.file("Radio/talk.mp3.mpga", at("2013-03-02 10:00:00"));
    world.file("Radio/a.mp3", at("2013-03-01 10:00:00"));
    auto w = world.open(radio);
    showActive(*w);
    // The first file is already selected after the listing, so Enter opens talk.mp3.mpga, the
    // newer one, without a choice by the test.
    pressEnter(fileList(*w), keypad);
    const QPoint second = fileList(*w)->visualItemRect(fileList(*w)->item(1)).center();
    // A single click comes before the double click, as from a real mouse. Just two files are
    // expected to have been opened, so the single click must not open one.
    QTest::mouseClick(fileList(*w)->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(fileList(*w)->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(world.desktop.opened,
             (std::vector<std::string>{"file:" + radio + "/talk.mp3.mpga", "file:" + radio + "/a.mp3"}));
    QVERIFY(w->isVisible());
  }

  void deletes_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("gone");  // the file vanished before the delete
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("polishMarks");
    // The files stand newest first, as the window lists them, while the marks below follow the
    // station's entries, oldest first.
    const QStringList all{"pola-2008-02-26.mp3", "pola-2008-02-25.mp3", "pola-2008-02-24.mp3"};
    const QStringList marked{"2008-02-24(Di)*", "2008-02-25(Lu)*", "2008-02-26(Ma)*"};
    // After a deletion the selection goes to the row before: 1 gives 0, and 2 gives 1 in the row
    // "last".
    QTest::newRow("middle") << 1 << false << true << QStringList{all[0], all[2]} << 0
                            << QStringList{"2008-02-24(Di)*", "2008-02-25(Lu)", "2008-02-26(Ma)*"};
    // There is no row before the first, so nothing is selected afterwards (-1), although two files
    // are left.
    QTest::newRow("first") << 0 << false << true << QStringList{all[1], all[2]} << -1
                           << QStringList{"2008-02-24(Di)*", "2008-02-25(Lu)*", "2008-02-26(Ma)"};
    QTest::newRow("last") << 2 << false << true << QStringList{all[0], all[1]} << 1
                          << QStringList{"2008-02-24(Di)", "2008-02-25(Lu)*", "2008-02-26(Ma)*"};
    // The delete fails because the file is no longer there. The list, the selection and the marks
    // all stay as they were.
    QTest::newRow("failing") << 1 << true << true << all << 1 << marked;
    QTest::newRow("answered no") << 1 << false << false << all << 1 << marked;
  }
  void deletes() {
    QFETCH(int, row);
    QFETCH(bool, gone);
    QFETCH(bool, answer);
    QFETCH(QStringList, left);
    QFETCH(int, selected);
    QFETCH(QStringList, polishMarks);
    World world;
    const std::string radio = world.folder("Radio");
    world.file("Radio/pola-2008-02-24.mp3", at("2013-03-01 10:00:00"));
    world.file("Radio/pola-2008-02-25.mp3", at("2013-03-02 10:00:00"));
    world.file("Radio/pola-2008-02-26.mp3", at("2013-03-03 10:00:00"));
    for (const char* t : {"2008-02-24(Di)*", "2008-02-25(Lu)*", "2008-02-26(Ma)*"})
      addShown(world.state, 1, t, "http://h/x.mp3");
    world.prompter.answer = answer;
    auto w = world.open(radio);
    fileList(*w)->setCurrentRow(row);
    // The name is read before the deletion, because afterwards the same row can hold another file
    // or none.
    const std::string name = files(*w)[row].toStdString();
    // Removed after the window has listed it, so it can still be chosen and the failure comes from
    // the delete itself.
    if (gone) fs::remove(radio + "/" + name);

    action(*w, "deleteItem")->trigger();
    // The question comes before the attempt, so it is asked in every row, even when the file has
    // vanished.
    QCOMPARE(world.prompter.questions, std::vector<std::string>{"Cxu vi volas forvisxi dosieron " + name});
    QCOMPARE(files(*w), left);
    QCOMPARE(selectedRow(*w), selected);
    QCOMPARE(marks(world, 1), polishMarks);
    const bool deleted = answer && !gone;
    // The file is left only when the answer was no: it is gone after a deletion, and in the
    // failing row the test has removed it.
    QCOMPARE(fs::exists(radio + "/" + name), !deleted && !gone);
    QCOMPARE(world.prompter.messages,
             gone ? std::vector<std::string>{"ne povas forvisxi"} : std::vector<std::string>{});
    // The free space is shown again only after a real deletion. Opening the window has not shown
    // it, so the count starts at 0.
    QCOMPARE(world.view.freeSpaceShown, deleted ? 1 : 0);
  }

  void deletingAnotherFoldersCopyKeepsTheMark() {
    World world;
    world.file("Radio/pola-2008-02-26.mp3", at("2013-03-03 10:00:00"));
    world.file("Copy/pola-2008-02-26.mp3", at("2013-03-03 10:00:00"));
    addShown(world.state, 1, "2008-02-26(Ma)*", "http://h/x.mp3");
    auto w = world.open(world.path("Radio"));
    // the folder list on the root: Copy is its first sub-folder.
    folderList(*w)->setListIndex(0);
    QTest::keyClick(folderList(*w), Qt::Key_Return);
    QCOMPARE(folderLabel(*w), q(world.path("Copy")));
    // Listing Copy has selected its only file, so the delete item acts on that copy.
    action(*w, "deleteItem")->trigger();
    QVERIFY(!fs::exists(world.path("Copy/pola-2008-02-26.mp3")));
    // The star speaks of the download folder, Radio, and that folder still has the file.
    QCOMPARE(marks(world, 1), QStringList{"2008-02-26(Ma)*"});
  }

  // An entry whose file the download folder still holds, after a copy of it
  // elsewhere is deleted or after the folder holding a copy becomes the
  // download folder, keeps the marks it had, its queue marks included.
  void fileStillThereKeepsTheQueueMarks_data() {
    QTest::addColumn<bool>("changeFolder");  // else delete P/C's copy
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // An entry that has its star already is left untouched, so the order of its marks does not
    // change.
    QTest::newRow("copy deleted, saved and queued") << false << "prog*#"
                                                    << "prog*#";
    // The file is found although the entry had no star, so one is added at the end, after the
    // queue mark.
    QTest::newRow("copy deleted, queued") << false << "prog#"
                                          << "prog#*";
    QTest::newRow("folder changed, saved and queued") << true << "prog*#"
                                                      << "prog*#";
    // Two queue marks stand for themselves and must neither be merged nor dropped when the star is
    // checked.
    QTest::newRow("folder changed, queued twice") << true << "prog*##"
                                                  << "prog*##";
    QTest::newRow("folder changed, queued") << true << "prog#"
                                            << "prog#*";
  }
  void fileStillThereKeepsTheQueueMarks() {
    QFETCH(bool, changeFolder);
    QFETCH(QString, before);
    QFETCH(QString, after);
    World world;
    world.file("P/B/boanova-prog.mp3", at("2013-03-03 10:00:00"));
    world.file("P/C/boanova-prog.mp3", at("2013-03-03 10:00:00"));
    // A second entry, with a star but with no file in either folder, shows how far each of the two
    // actions reaches.
    addShown(world.state, 1, "2008-02-26(Ma)*", "http://h/1.mp3");
    addShown(world.state, 3, before.toStdString(), "http://h/3.mp3");
    auto w = world.open(world.path("P/B"));
    // Goes from B to its neighbour C and lists it, which both the folder change and the deletion
    // need.
    QTest::keyClick(folderList(*w), Qt::Key_Down);
    QCOMPARE(folderLabel(*w), q(world.path("P/C")));
    if (changeFolder) {
      action(*w, "changeFolderItem")->trigger();
      QCOMPARE(q(world.state.downloadFolder), q(world.path("P/C")));
    } else {
      fileList(*w)->setCurrentRow(0);
      action(*w, "deleteItem")->trigger();
      QVERIFY(!fs::exists(world.path("P/C/boanova-prog.mp3")));
    }
    QCOMPARE(marks(world, 3), QStringList{after});
    // Changing the folder checks this entry anew and takes its star away, since P/C has no such
    // file. Deleting another station's file leaves it alone.
    QCOMPARE(marks(world, 1), QStringList{changeFolder ? "2008-02-26(Ma)" : "2008-02-26(Ma)*"});
  }

  // Nothing needs listing first: with Polish Radio's list empty the marks
  // of the other stations still follow their files.
  void marksFollowTheFilesWhilePolishRadioIsEmpty() {
    World world;
    world.folder("P/C");
    world.file("P/B/3zzz-2008-02-26.mp3", at("2013-03-03 10:00:00"));
    world.file("P/B/3zzz-2008-02-19.mp3", at("2013-03-02 10:00:00"));
    world.file("P/C/3zzz-2008-02-26.mp3", at("2013-03-03 10:00:00"));
    addShown(world.state, 2, "2008-02-26*", "http://h/26.mp3");
    addShown(world.state, 2, "2008-02-19*", "http://h/19.mp3");
    auto w = world.open(world.path("P/B"));
    QCOMPARE(files(*w), (QStringList{"3zzz-2008-02-26.mp3", "3zzz-2008-02-19.mp3"}));
    // Row 1 is the file of 19 February, the older one, so it is the second entry that must lose
    // its star.
    fileList(*w)->setCurrentRow(1);
    action(*w, "deleteItem")->trigger();
    QCOMPARE(marks(world, 2), (QStringList{"2008-02-26*", "2008-02-19"}));

    QTest::keyClick(folderList(*w), Qt::Key_Down);
    action(*w, "changeFolderItem")->trigger();
    QCOMPARE(q(world.state.downloadFolder), q(world.path("P/C")));
    // The download folder is now P/C, so deleting its file takes the last star away. P/B still
    // holds a file of the same name, but that folder no longer counts.
    fileList(*w)->setCurrentRow(0);
    action(*w, "deleteItem")->trigger();
    QCOMPARE(marks(world, 2), (QStringList{"2008-02-26", "2008-02-19"}));
  }

  void changesTheDownloadFolder_data() {
    QTest::addColumn<qulonglong>("freeBytes");
    QTest::addColumn<qulonglong>("blockSize");
    QTest::addColumn<bool>("listOther");   // list P/C rather than the download folder P/B
    QTest::addColumn<QString>("message");  // what the user is told; "" for the question
    const qulonglong mib = 1024 * 1024;
    QTest::newRow("96 MB refused") << 96 * mib << qulonglong(4096) << true << "Free space 96MB.\r\n ne povas sxansxi ";
    // 199 * 1024 * 512 bytes are 99.5 MB. The message rounds this to 100MB, but the limit is
    // compared with the exact size, so the change is still refused.
    QTest::newRow("99.5 MB refused") << 199 * 1024 * qulonglong(512) << qulonglong(512) << true
                                     << "Free space 100MB.\r\n ne povas sxansxi ";
    // Exactly 100 MB is enough: the limit itself is allowed and the question is asked.
    QTest::newRow("100 MB asked") << 100 * mib << qulonglong(4096) << true << "";
    // There is enough space here, so the refusal comes from the folder being the download folder
    // already.
    QTest::newRow("same folder") << 100 * mib << qulonglong(4096) << false << "sama dosierujo ";
  }
  void changesTheDownloadFolder() {
    QFETCH(qulonglong, freeBytes);
    QFETCH(qulonglong, blockSize);
    QFETCH(bool, listOther);
    QFETCH(QString, message);
    World world;
    world.folder("P/B");
    world.folder("P/C");
    world.disk.freeSpace = VolumeSpace{freeBytes, blockSize};
    // The answer is no, so the folder must stay the same in every row, even where the question is
    // reached.
    world.prompter.answer = false;
    auto w = world.open(world.path("P/B"));
    if (listOther) QTest::keyClick(folderList(*w), Qt::Key_Down);
    action(*w, "changeFolderItem")->trigger();
    const std::string listed = world.path(listOther ? "P/C" : "P/B");
    if (message.isEmpty()) {
      QCOMPARE(world.prompter.questions,
               std::vector<std::string>{"Cxu vi volas sxangxi dosierujon al " + listed + " ?"});
      QVERIFY(world.prompter.messages.empty());
    } else {
      QVERIFY(world.prompter.questions.empty());
      // The messages about free space begin with the path of the volume; the one about the same
      // folder has nothing before it.
      const std::string volume = message.startsWith("Free") ? world.root.str() : "";
      QCOMPARE(world.prompter.messages, std::vector<std::string>{volume + message.toStdString()});
    }
    QCOMPARE(q(world.state.downloadFolder), q(world.path("P/B")));
    QCOMPARE(q(world.hozon()), QStringLiteral("(none)"));
  }

  void folderWithTrailingSeparatorDiffersFromTheListedOne() {
    World world;
    world.folder("P/B");
    // The separator at the end makes the stored text differ from the path that the folder list
    // gives, though both name the same folder.
    auto w = world.open(world.path("P/B") + "/");
    // The window opens with the highlight on P, so B, its only sub-folder, has to be chosen and
    // listed by hand.
    folderList(*w)->setListIndex(0);
    QTest::keyClick(folderList(*w), Qt::Key_Return);
    action(*w, "changeFolderItem")->trigger();
    // The paths are compared as text, so the window does not report the same folder but asks.
    // After the yes it stores the path without the separator.
    QCOMPARE(world.prompter.questions,
             std::vector<std::string>{"Cxu vi volas sxangxi dosierujon al " + world.path("P/B") + " ?"});
    QCOMPARE(q(world.state.downloadFolder), q(world.path("P/B")));
  }

  void folderWithLineBreakIsNotStored() {
    World world;
    world.folder("P/B");
    // Written into settings that are read line by line, this name would break off after "C" and
    // leave "mp3=0" as a line of its own.
    world.folder("P/C\nmp3=0");
    auto w = world.open(world.path("P/B"));
    QTest::keyClick(folderList(*w), Qt::Key_Down);
    action(*w, "changeFolderItem")->trigger();
    // The folder is refused with one message and before the question, so the user is never asked
    // about a change that cannot be stored.
    QCOMPARE(world.prompter.messages.size(), std::size_t(1));
    QVERIFY(world.prompter.questions.empty());
    QCOMPARE(q(world.state.downloadFolder), q(world.path("P/B")));
    QCOMPARE(q(world.hozon()), QStringLiteral("(none)"));
  }

  void marksFollowTheFolderAndComeBack() {
    World world;
    world.folder("P/C");
    world.file("P/B/pola-2008-02-26.mp3", at("2013-03-03 10:00:00"));
    world.file("P/B/boanova-prog.mp3", at("2013-03-03 10:00:00"));
    addShown(world.state, 1, "2008-02-26(Ma)*", "http://h/1.mp3");
    addShown(world.state, 3, "prog*", "http://h/3.mp3");
    // No file belongs to this entry in either folder, yet it keeps its star below: the change of
    // folder does not touch the marks of station 11.
    addShown(world.state, 11, "vej*", "http://h/11.mp3");
    auto w = world.open(world.path("P/B"));

    QTest::keyClick(folderList(*w), Qt::Key_Down);
    action(*w, "changeFolderItem")->trigger();
    QCOMPARE(q(world.state.downloadFolder), q(world.path("P/C")));
    QCOMPARE(q(world.hozon()), q(world.path("P/C")));
    // P/C is empty, so the stars of stations 1 and 3 go. The entries themselves stay in their
    // lists.
    QCOMPARE(marks(world, 1), QStringList{"2008-02-26(Ma)"});
    QCOMPARE(marks(world, 3), QStringList{"prog"});
    QCOMPARE(marks(world, 11), QStringList{"vej*"});
    QCOMPARE(world.view.freeSpaceShown, 1);

    // Back in P/B the same files are found again and the stars return, without a new listing of
    // the stations.
    QTest::keyClick(folderList(*w), Qt::Key_Up);
    action(*w, "changeFolderItem")->trigger();
    QCOMPARE(q(world.hozon()), q(world.path("P/B")));
    QCOMPARE(marks(world, 1), QStringList{"2008-02-26(Ma)*"});
    QCOMPARE(marks(world, 3), QStringList{"prog*"});
    // The count has gone up by one for each change, so the free space is shown once per change and
    // not more.
    QCOMPARE(world.view.freeSpaceShown, 2);
  }

  void leavingShowsTheMainWindow_data() { addEnterKeyRows(); }
  void leavingShowsTheMainWindow() {
    QFETCH(bool, keypad);
    World world;
    auto w = world.open(world.folder("Radio"));
    // Hidden first, so that finding it visible afterwards proves that leaving the window has shown
    // it.
    world.mainWindow.hide();
    w->show();
    // A spy counts from the moment it is made, so it has to be there before the click.
    QSignalSpy left(w.get(), &FileManagerWindow::left);
    QTest::mouseClick(w->findChild<QPushButton*>("backButton"), Qt::LeftButton);
    QCOMPARE(left.count(), 1);
    QVERIFY(world.mainWindow.isVisible());
    QVERIFY(!w->isVisible());

    auto again = world.open(world.path("Radio"));
    world.mainWindow.hide();
    again->show();
    QSignalSpy leftAgain(again.get(), &FileManagerWindow::left);
    // Closing the window directly must do the same as the button: send the signal once and bring
    // the main window back.
    QVERIFY(again->close());
    QCOMPARE(leftAgain.count(), 1);
    QVERIFY(world.mainWindow.isVisible());

    // Enter on the focused button presses it.
    auto byKey = world.open(world.path("Radio"));
    world.mainWindow.hide();
    showActive(*byKey);
    QSignalSpy leftByKey(byKey.get(), &FileManagerWindow::left);
    auto* backButton = byKey->findChild<QPushButton*>("backButton");
    backButton->setFocus();
    // The button is not a default button that Enter would find from elsewhere, as far as this
    // check goes: it gets the focus first and then the key, from the main block or the keypad.
    pressEnter(backButton, keypad);
    QCOMPARE(leftByKey.count(), 1);
    QVERIFY(world.mainWindow.isVisible());
  }
};

// The widgets need a QApplication, which this macro creates before it runs the tests. A slot
// ending in _data is not a test by itself but gives the rows for the slot of the same name.
QTEST_MAIN(FileManagerTest)
#include "file_manager_test.moc"
