// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "app/version.h"
#include "fakes/fake_app.h"
#include "ui/font_stand_ins.h"
#include "ui/main/main_window.h"
#include "ui/program_identity.h"
#include "ui/splash_window.h"
#include "ui/startup_sequence.h"

using namespace zelvarin;
using namespace zelvarin::testing;

namespace {

// Runs the start-up routine over fakes and checks what it leaves on screen, in the shared state,
// in the messages and in the settings text. A test that starts the program builds its own FakeApp
// and splash window, fills the settings text first if it needs one, calls runStartup and then
// reads the results. A slot whose name ends in _data supplies rows to the slot of the same name,
// which runs once per row. Window counts cover the whole process, so a window left visible by one
// test would upset the counts in a later one.
int visibleWindows() {
  int shown = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) shown += window->isVisible() ? 1 : 0;
  return shown;
}

// Notes how many windows are on screen whenever a message box would show.
struct WindowWatchingPrompter : FakePrompter {
  void message(const std::string& text) override {
    // Counted during the call itself, so a window hidden later still shows up in the record.
    windowsShownAtMessages.push_back(visibleWindows());
    FakePrompter::message(text);
  }
  // One entry per message, in call order, to be read alongside the messages the base fake keeps.
  std::vector<int> windowsShownAtMessages;
};

}  // namespace

// Start-up over fakes: what the start-up routine leaves behind.
class StartupTest : public QObject {
  Q_OBJECT

  using World = FakeApp;

 private slots:
  void windowFontsHaveInstalledStandIns_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("standIn");
    QTest::newRow("MS P Gothic") << QStringLiteral("ＭＳ Ｐゴシック") << QStringLiteral("IPAPGothic");
    QTest::newRow("Arial") << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
    QTest::newRow("Courier") << QStringLiteral("Courier") << QStringLiteral("Liberation Mono");
    QTest::newRow("Century") << QStringLiteral("Century") << QStringLiteral("C059");
  }
  void windowFontsHaveInstalledStandIns() {
    QFETCH(QString, family);
    QFETCH(QString, standIn);
    // Must come before the lookup: QFontInfo reports the font really matched, while
    // QFont::family() merely repeats the name asked for.
    installFontStandIns();
    // Qt may add the foundry: "C059 [UKWN]".
    const QString found = QFontInfo(QFont(family)).family();
    QVERIFY2(found.startsWith(standIn), qPrintable(found));
  }

  // The desktop matches the windows to the installed entry by this id; the
  // icon comes built in, since no icon theme has it before installation.
  void programTellsTheDesktopItsEntryAndIcon() {
    identifyProgram();
    QCOMPARE(QGuiApplication::desktopFileName(), QLatin1String(kAppId));
    QCOMPARE(QCoreApplication::applicationVersion(), QLatin1String(kVersion));
    // Asking the icon for its sizes shows that the pictures were really loaded; a missing resource
    // would leave the list without them.
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    for (const int side : {16, 32, 48, 256})
      QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
  }

  void splashWindow() {
    World w;
    SplashWindow splash;
    QCOMPARE(splash.objectName(), QStringLiteral("splashWindow"));
    QCOMPARE(splash.windowTitle(), QStringLiteral("ZelVarin"));
    QVERIFY(!(splash.windowFlags() & Qt::WindowMaximizeButtonHint));
    const QString gothic = QStringLiteral("ＭＳ Ｐゴシック");
    // This is the family requested, not the one matched, so the check holds on machines without
    // the font.
    QCOMPARE(splash.font().family(), gothic);
    QCOMPARE(splash.font().pointSizeF(), 9.75);
    auto* titleLabel = splash.findChild<QLabel*>(QStringLiteral("titleLabel"));
    // QVERIFY leaves the test on failure, so the lines below never use a null label.
    QVERIFY(titleLabel);
    QCOMPARE(titleLabel->text(), QStringLiteral("ZELVARIN "));
    QCOMPARE(titleLabel->font().family(), gothic);
    QCOMPARE(titleLabel->font().pointSizeF(), 9.0);
    auto* copyrightLabel = splash.findChild<QLabel*>(QStringLiteral("copyrightLabel"));
    QVERIFY(copyrightLabel);
    QCOMPARE(copyrightLabel->font().family(), QStringLiteral("Arial"));
    QCOMPARE(copyrightLabel->font().pointSizeF(), 9.75);
    // Measures the text in the label's own font; a wider text would be cut off on screen.
    QVERIFY(copyrightLabel->fontMetrics().horizontalAdvance(copyrightLabel->text()) <= copyrightLabel->width());
  }

  void startsWithDefaultsWithoutSettingsFile() {
    World w;
    SplashWindow splash;
    // Shown first, so that finding it hidden below proves that runStartup took it down.
    splash.show();
    // The store's text is left unset, so the folder passed here has to become the download folder.
    // The final false means that no other instance is running.
    const StartedProgram started = runStartup(w.app, splash, "/home/u/Music/ZelVarin", false);
    QVERIFY(started.mainWindow);
    QVERIFY(w.prompter.messages.empty());
    QCOMPARE(w.state.downloadMode, DownloadMode::TempFile);
    QCOMPARE(QString::fromStdString(w.state.downloadFolder), QStringLiteral("/home/u/Music/ZelVarin"));
    QVERIFY(started.mainWindow->isVisible());
    QVERIFY(!splash.isVisible());
    auto* option = started.mainWindow->findChild<QRadioButton*>(QStringLiteral("modeOption_1"));
    QVERIFY(option && option->isChecked());
    // Days count from 1, so the week runs from slot 1 to slot 7; station prefixes use the station
    // index, where 12 is the last.
    QCOMPARE(QString::fromStdString(w.state.dayAbbrev[1]), QStringLiteral("Di"));
    QCOMPARE(QString::fromStdString(w.state.dayAbbrev[7]), QStringLiteral("Sa"));
    QCOMPARE(QString::fromStdString(w.state.stationPrefix[1]), QStringLiteral("pola-"));
    QCOMPARE(QString::fromStdString(w.state.stationPrefix[12]), QStringLiteral("cxerizo-"));
  }

  void storedModeAndFolder_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode");
    // Blanks around a value must be dropped: " 2" is read as 2 and " /media/r " as "/media/r".
    QTest::newRow("two with blank") << "[ZELVARIN]\nmp3= 2\nhozon= /media/r \n" << 2;
    QTest::newRow("zero") << "[ZELVARIN]\nmp3= 0\nhozon=/media/r\n" << 0;
    // A number that is no known mode and a value that is no number both end as mode 1, while 0 is
    // kept as a valid choice.
    QTest::newRow("seven") << "[ZELVARIN]\nmp3=7\nhozon=/media/r\n" << 1;
    QTest::newRow("letter") << "[ZELVARIN]\nmp3=x\nhozon=/media/r\n" << 1;
  }
  void storedModeAndFolder() {
    QFETCH(QString, file);
    QFETCH(int, mode);
    World w;
    w.store.text = file.toStdString();
    SplashWindow splash;
    // The folder passed differs from the stored one, so finding /media/r shows that the stored
    // folder wins.
    const StartedProgram started = runStartup(w.app, splash, "/own", false);
    QVERIFY(started.mainWindow);
    QCOMPARE(static_cast<int>(w.state.downloadMode), mode);
    QCOMPARE(QString::fromStdString(w.state.downloadFolder), QStringLiteral("/media/r"));
    auto* option = started.mainWindow->findChild<QRadioButton*>(QStringLiteral("modeOption_%1").arg(mode));
    QVERIFY(option && option->isChecked());
    // Selecting the option at start-up stores nothing.
    QCOMPARE(QString::fromStdString(*w.store.text), file);
  }

  // Nothing else happens before "plenumanta": no window is on screen while
  // it shows, none afterwards, and the settings are not read.
  void secondInstanceSaysPlenumantaBeforeAnyWindowShows() {
    World w;
    WindowWatchingPrompter prompter;
    // The same fakes as in w.app, with the window-counting prompter in place of the plain one.
    AppContext app{w.state, w.settings, w.pages, w.transfer, w.desktop, prompter, w.disk, w.clock};
    // Holds a folder that would show up in the shared state if start-up read the settings.
    w.store.text = "[ZELVARIN]\nmp3=2\nhozon=/media/r\n";
    SplashWindow splash;
    const StartedProgram started = runStartup(app, splash, "/own", true);
    QVERIFY(!started.mainWindow);
    QCOMPARE(prompter.messages, std::vector<std::string>{"plenumanta"});
    // One entry with the value 0, not an empty list: one message, and no window visible during it.
    QCOMPARE(prompter.windowsShownAtMessages, std::vector<int>{0});
    QCOMPARE(visibleWindows(), 0);
    // Compared with a fresh SharedState, so the test need not know which mode is the default.
    QCOMPARE(w.state.downloadMode, SharedState().downloadMode);
    QVERIFY(w.state.downloadFolder.empty());
  }

  void firstInstanceShowsOnlyTheMainWindow() {
    World w;
    SplashWindow splash;
    const StartedProgram started = runStartup(w.app, splash, "/own", false);
    QVERIFY(started.mainWindow);
    // Exactly one, so a splash window still on screen would fail here as well.
    QCOMPARE(visibleWindows(), 1);
    QVERIFY(started.mainWindow->isVisible());
  }
};

// Supplies main() with a QApplication, which the widgets need before they can be built.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
