// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "downloads/choose_broadcast.h"
#include "fakes/fake_app.h"
#include "fakes/fakes.h"
#include "settings/startup.h"
#include "support/entries.h"
#include "ui/filemanager/file_manager_window.h"
#include "ui/main/main_window.h"
#include "ui/main/station_list.h"
#include "ui/shown_texts.h"

using namespace zelvarin;
using namespace zelvarin::testing;

namespace {

// The window's texts, made before the world that is handed them.
struct WindowTexts {
  TranslatedTexts texts;
};

// The window's world, with the core's texts translated as the program has them.
struct World : WindowTexts, FakeApp {
  World() : FakeApp(texts) {
    state.downloadMode = DownloadMode::TempFile;
    state.downloadFolder = folder.path().toStdString();
  }
  QTemporaryDir folder;
};

// An x-system pair: a letter written as two.
const QRegularExpression kXPair(QStringLiteral("[cghjsuCGHJSU][xX]"));

// Every text of the program's own in `window`: captions, titles, menu items
// and the names screen readers read. The lists' entries, the folder and
// file names and the URL line are data and are not read.
QStringList ownTexts(QWidget* window) {
  QStringList texts{window->windowTitle()};
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (w->objectName() == QLatin1String("downloadFolderLabel") || w->objectName() == QLatin1String("folderLabel"))
      continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
    if (auto* menu = qobject_cast<QMenu*>(w)) texts << menu->title();
    texts << w->accessibleName();
  }
  for (QAction* action : window->findChildren<QAction*>()) texts << action->text();
  texts.removeAll(QString());
  return texts;
}

QStringList withXPairs(const QStringList& texts) { return texts.filter(kXPair); }
QStringList withXPairs(const std::vector<std::string>& texts) {
  QStringList out;
  for (const std::string& text : texts) out << QString::fromStdString(text);
  return withXPairs(out);
}

}  // namespace

class RealLettersTest : public QObject {
  Q_OBJECT

  std::unique_ptr<World> world_;
  std::unique_ptr<MainWindow> window_;

  void open(bool realLetters) {
    window_.reset();
    if (!world_) world_ = std::make_unique<World>();
    world_->state.realLetters = realLetters;
    window_ = std::make_unique<MainWindow>(world_->app);
    window_->setProgramEnd([] {});
  }
  template <typename T>
  T* child(const char* name) {
    auto* found = window_->findChild<T*>(QString::fromLatin1(name));
    if (!found) qWarning("no control %s", name);
    return found;
  }
  QString text(const char* name) { return child<QAbstractButton>(name)->text(); }
  QString item(const char* name) { return child<QAction>(name)->text(); }
  std::string storedLetters() const { return world_->settings.readSetting("literoj", "(none)"); }

 private slots:
  void cleanup() {
    window_.reset();
    world_.reset();
  }

  // The menu item changes every caption at once, both ways, and stores the
  // choice as the download mode is stored.
  void choiceTakesEffectAtOnce() {
    open(false);
    QAction* choice = child<QAction>("realLettersItem");
    QVERIFY(choice->isCheckable());
    QVERIFY(!choice->isChecked());
    QCOMPARE(storedLetters(), std::string("(none)"));

    choice->trigger();
    QVERIFY(choice->isChecked());
    QCOMPARE(storedLetters(), std::string("unikodo"));
    QCOMPARE(child<QGroupBox>("downloadModeBox")->title(), QStringLiteral("Elŝuti kaj konservi MP3 "));
    QCOMPARE(text("modeOption_0"), QStringLiteral("ne elŝutas(&0)"));
    QCOMPARE(text("stationButton_11"), QStringLiteral("Voĉoj el &Japanio"));
    QCOMPARE(text("stationButton_12"), QStringLiteral("Radio Ĉerizo"));
    QCOMPARE(text("listButton"), QStringLiteral("Listu (&L)"));
    QCOMPARE(child<QMenu>("realAudioMenu")->title(), QStringLiteral("RealAŭdio(&R)"));
    QCOMPARE(item("realAudioItem_2"), QStringLiteral("ĈRI 2013-02-28(Ĵ)"));
    QCOMPARE(item("realAudioItem_8"), QStringLiteral("Vatikana(Me,Ĵa)"));
    QCOMPARE(item("focusItem_0"), QStringLiteral("Ĉina Radio Inernacia(&C)"));
    QCOMPARE(item("webPageItem_0"), QStringLiteral("Ĉina Radio Internacia"));
    // A dated item still opens the day its caption names.
    child<QAction>("realAudioItem_2")->trigger();
    QCOMPARE(world_->desktop.opened.size(), std::size_t{1});
    QVERIFY(world_->desktop.opened[0].find("2013-02-28_19-00-00.rm") != std::string::npos);

    choice->trigger();
    QVERIFY(!choice->isChecked());
    QCOMPARE(storedLetters(), std::string("x"));
    QCOMPARE(child<QGroupBox>("downloadModeBox")->title(), QStringLiteral("Elsxuti kaj konservi MP3 "));
    QCOMPARE(item("realAudioItem_2"), QStringLiteral("CxRI 2013-02-28(Jx)"));
    QCOMPARE(text("stationButton_11"), QStringLiteral("Vocxoj el &Japanio"));
  }

  // Stored, the choice is in force from the next start on.
  void choiceSurvivesARestart() {
    open(false);
    child<QAction>("realLettersItem")->trigger();
    window_.reset();
    world_->state = loadStartupState(world_->settings, "/own").state;
    QVERIFY(world_->state.realLetters);
    open(world_->state.realLetters);
    QVERIFY(child<QAction>("realLettersItem")->isChecked());
    QCOMPARE(child<QGroupBox>("downloadModeBox")->title(), QStringLiteral("Elŝuti kaj konservi MP3 "));
  }

  void acceleratorsKeepWorking() {
    open(true);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::AltModifier);
    // A mnemonic presses its button a moment later, as a click would.
    QTRY_VERIFY(child<QRadioButton>("modeOption_0")->isChecked());
    QCOMPARE(world_->settings.readSetting("mp3", "(none)"), std::string("0"));
  }

  // With the choice on, no text of the program's own in either window, the
  // status line or a message keeps an x-system pair; the entries keep their
  // day abbreviations and file names stay as they are.
  void noOwnTextEscapesTranslation() {
    world_ = std::make_unique<World>();
    World& w = *world_;
    w.state.downloadMode = DownloadMode::SavePath;
    addShown(w.state, 1, "2013-02-28(Jx)", "http://pola.test/sxajno.mp3");
    open(true);
    QStringList status;
    w.transfer.fail("http://pola.test/sxajno.mp3", "no answer");
    w.transfer.during = [&] { status << child<QLabel>("statusLabel")->text(); };
    chooseBroadcast(w.app, *window_, 1, 0);
    QCOMPARE(status, QStringList{QStringLiteral("elŝutanta...")});
    auto* list = child<StationList>("stationList_1");
    QCOMPARE(list->itemText(0), QStringLiteral("2013-02-28(Jx)"));
    QCOMPARE(withXPairs(ownTexts(window_.get())), QStringList());

    w.state.listingState = ListingState::Listing;
    window_->closeProgram();
    w.state.listingState = ListingState::Idle;

    const std::string name = "cxerizo-sxajno.mp3";
    std::ofstream(w.folder.filePath(QString::fromStdString(name)).toStdString()) << "mp3";
    child<QAction>("fileManagerItem")->trigger();
    auto* manager = window_->findChild<FileManagerWindow*>();
    QVERIFY(manager);
    QCOMPARE(withXPairs(ownTexts(manager)), QStringList());
    w.prompter.answer = false;
    manager->findChild<QAction*>(QStringLiteral("deleteItem"))->trigger();
    manager->findChild<QAction*>(QStringLiteral("changeFolderItem"))->trigger();

    QCOMPARE(w.prompter.questions, std::vector<std::string>{"Ĉu vi volas forviŝi dosieron " + name});
    QCOMPARE(withXPairs(w.prompter.messages), QStringList());
    QCOMPARE(w.prompter.messages,
             (std::vector<std::string>{"no answer", "Malfelmos kiam finiĝas elŝuti.", "sama dosierujo "}));
  }
};

QTEST_MAIN(RealLettersTest)
#include "real_letters_test.moc"
