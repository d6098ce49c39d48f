// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/app_context.h"
#include "fakes/fakes.h"
#include "support/accessible_tree.h"
#include "support/enter_keys.h"
#include "support/entries.h"
#include "support/recording_program.h"
#include "ui/desktop_opener.h"
#include "ui/main/main_window.h"
#include "ui/main/station_list.h"

using namespace zelvarin;
using namespace zelvarin::testing;

namespace {

// Everything the window is handed, with a log of what ending the program
// did, in order.
struct World {
  // Writes each message to the shared log before the base class records it, so a test can check
  // where a warning falls among the cancellations and the end.
  struct LoggingPrompter : FakePrompter {
    // Points at World::log once the World constructor has run. message() uses it unchecked, so a
    // LoggingPrompter made on its own needs it set first.
    std::vector<std::string>* log = nullptr;
    // Runs for each message once it is recorded, as a box would be shown.
    std::function<void(const std::string&)> during;
    void message(const std::string& text) override {
      // The prefix keeps a message apart from the plain step names in the same log, as in
      // "message:Malfelmos kiam finigxas elsxuti.".
      log->push_back("message:" + text);
      FakePrompter::message(text);
      if (during) during(text);
    }
  };
  // Saves fail with `failure` while it is set.
  struct FailingStore : MemorySettingsStore {
    // Empty means that saves go through to the base store. Otherwise the text is returned as the
    // error, and nothing reaches the stored text.
    std::string failure;
    Result<> save(const std::string& t) override {
      if (!failure.empty()) return Result<>::failure(failure);
      return MemorySettingsStore::save(t);
    }
  };
  // Once cancelled, every fetch comes back at once as cancelled. `during`
  // runs inside the first fetch, as a handler would while the page waits.
  struct LoggingPages : FakePageSource {
    // Shared with the prompter and the transfer, so that the order of steps across all three can
    // be compared as one list.
    std::vector<std::string>* log = nullptr;
    std::function<void()> during;
    bool isCancelled = false;
    Result<Page> fetch(const std::string& url) override {
      // std::exchange empties `during` before the call, so a fetch started from inside the handler
      // does not run it again.
      if (auto once = std::exchange(during, nullptr)) once();
      // Tested after the handler has run: if the handler closes the window and so cancels, this
      // same fetch already comes back as cancelled.
      if (!isCancelled) return FakePageSource::fetch(url);
      // A cancelled fetch is still recorded, so the size of `fetched` counts attempts and not only
      // the fetches passed to the base class.
      fetched.push_back(url);
      return Result<Page>::failure("cancelled");
    }
    // The flag is not cleared again here. A test that needs fetches to work after a cancel needs a
    // new World.
    void cancelAll() override {
      isCancelled = true;
      log->push_back("cancel pages");
    }
    bool cancelled() const override { return isCancelled; }
  };
  struct LoggingTransfer : FakeTransfer {
    std::vector<std::string>* log = nullptr;
    // Logs the step, then leaves the base fake to do its own part of the cancel.
    void cancel() override {
      log->push_back("cancel transfer");
      FakeTransfer::cancel();
    }
  };

  // The default day is a Friday, 2013-03-01, and the expected dated captions and programme
  // addresses are worked out from it.
  explicit World(Date today = {2013, 3, 1}) : clock(today) {
    // All three fakes write to this object's own log. A copied or moved World would keep pointers
    // to the old one, so it is held by unique_ptr and stays in place.
    prompter.log = pages.log = transfer.log = &log;
    // As start-up leaves them around the window's making.
    state.downloadMode = DownloadMode::TempFile;
    // Tests rely on this folder: it appears in the free-space label and in the path of a saved
    // entry, "file:/data/radio/vatikana-2013-02-17.mp3".
    state.downloadFolder = "/data/radio";
  }

  // Besides the three fakes, the program end set in open() writes here, adding "end" as a step.
  std::vector<std::string> log;
  SharedState state;
  FailingStore store;
  // Built on `store`, which therefore has to be declared above it, since members are made in the
  // order of their declaration.
  Settings settings{store};
  LoggingPages pages;
  LoggingTransfer transfer;
  FakeDesktop desktop;
  LoggingPrompter prompter;
  FakeDisk disk;
  FakeClock clock;
  // Ties the parts above together for the window. It stays last so that each part exists before
  // the context is made and outlives it.
  AppContext app{state, settings, pages, transfer, desktop, prompter, disk, clock};
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Qt Test runs each private slot as a test, once for each row of the slot named with "_data" where
// there is one. The helpers above the slots are ordinary members and are not run by themselves.
class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<World> world_;
  // Declared after world_ so that it is destroyed first: the window works on the context that the
  // world owns.
  std::unique_ptr<MainWindow> window_;

  // Replaces both the world and the window. A test calls it again when the window has to be built
  // on another day, as the dated captions are.
  void open(Date today = {2013, 3, 1}) {
    // The old window has to go before its world is replaced, or it would be left with a context
    // that no longer exists.
    window_.reset();
    world_ = std::make_unique<World>(today);
    window_ = std::make_unique<MainWindow>(world_->app);
    // Logs "end" in place of the real ending, which closes every window and leaves the event loop.
    // closingEndsEveryWindowAndTheEventLoop() builds a window without this to test the real one.
    window_->setProgramEnd([this] { world_->log.push_back("end"); });
  }

  // Tests that read the focus or send keys to the focused widget begin with this, because
  // QApplication::focusWidget() is null while no window of the program is active.
  void showActive() {
    window_->show();
    window_->activateWindow();
    // In a helper QVERIFY returns from the helper only: the failure is recorded, but the calling
    // test goes on.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // Finds a control at any depth by its object name. The result is null if the name or the type
  // does not fit, and the warning then names the control before a caller uses the pointer.
  template <typename T>
  T* child(const QString& name) {
    auto* found = window_->findChild<T*>(name);
    if (!found) qWarning("no control %s", qPrintable(name));
    return found;
  }

  // The "mp3" value as written into the settings text, blanks included.
  QString storedMp3() const {
    // Nothing saved yet reads as an empty text and so ends in "none", the same answer as for a
    // text without the key.
    const std::string text = world_->store.text.value_or("");
    const auto at = text.find("mp3=");
    if (at == std::string::npos) return QStringLiteral("none");
    // With "mp3= 2\n" at position 0 this takes two characters from position 4, giving " 2".
    // Without a line end the length is very large, and substr stops at the end of the text.
    return qs(text.substr(at + 4, text.find('\n', at) - at - 4));
  }

  QAction* action(const QString& name) { return child<QAction>(name); }
  // The names follow the station index, so list(4) is "stationList_4".
  StationList* list(int k) { return child<StationList>(QStringLiteral("stationList_%1").arg(k)); }

  // The named control that holds the focus (a list's focus sits inside it).
  static QString focusName() {
    // Climbs from the focused widget to the nearest named one, so a nameless view inside a list
    // answers with the list's name. The result is empty when nothing has the focus.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
      if (!w->objectName().isEmpty()) return w->objectName();
    return {};
  }

  // Presses Tab `steps` times and notes the stop reached after each press. The starting control is
  // not in the result unless the round comes back to it.
  QStringList tabRound(int steps) {
    QStringList seen;
    for (int i = 0; i < steps; ++i) {
      // Each key goes to whatever has the focus by now, so the walk follows the real order and
      // needs a focused widget to start from.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << focusName();
    }
    return seen;
  }

  // Clicks row n of station k's list, which has to exist. With `twice` a double click follows the
  // single click, much as a user's double click begins with an ordinary press.
  void clickListItem(int k, int n, bool twice) {
    auto* view = list(k)->findChild<QListWidget*>();
    // visualItemRect() answers in the viewport's coordinates, so the mouse events have to go to
    // the viewport and not to the list widget around it.
    const QPoint at = view->visualItemRect(view->item(n)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  }

 private slots:
  // Qt Test calls this before every test and every data row, so no settings, entries or log lines
  // carry over from one to the next.
  void init() { open(); }
  void cleanup() {
    // The same order as in open(): first the window, then the world it refers to.
    window_.reset();
    world_.reset();
  }

  void window() {
    QCOMPARE(window_->objectName(), QStringLiteral("mainWindow"));
    // The two blanks at the end belong to the title and are compared as well.
    QCOMPARE(window_->windowTitle(), QStringLiteral("ZelVARIN (Ver. 7.42)  "));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window_->font().family(), QStringLiteral("Arial"));
    QCOMPARE(window_->font().pointSizeF(), 9.75);
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    // Adds one row with the control's name as its tag, so a failure report says which control
    // differs. The values follow the order of the addColumn() calls.
    const auto row = [](const QString& name, const char* caption, bool shown, bool enabled, const char* family,
                        double points) {
      QTest::newRow(qPrintable(name)) << name << QString::fromUtf8(caption) << shown << enabled
                                      << QString::fromLatin1(family) << points;
    };
    row("listButton", "Listu (&L)", true, true, "Arial", 9.75);
    // The only control in this table that starts hidden; queueMarkingOpened() brings it up.
    row("markButton", "marku  # ", false, true, "Arial", 9.75);
    row("downloadModeBox", "Elsxuti kaj konservi MP3 ", true, true, "Arial", 9.75);
    row("modeOption_0", "ne elsxutas(&0)", true, true, "Arial", 9.75);
    row("modeOption_1", "temp.mp3(&1)", true, true, "Arial", 9.75);
    row("modeOption_2", "(propra nomo).MP3 (&2)", true, true, "Arial", 8.25);
    row("closeButton", "Fermu(&X)", true, true, "Arial", 9.75);
    // In the order of the station index, since the loop below reads stations[k]. A station added
    // or moved has to change here in the same way.
    const char* stations[] = {"&China Radio Int. ", "&Pola Retradio",   "Radio 3&ZZZ",   "Radio &Boa Nova",
                              "Radio &Vatikana",    "R.H. &Kubo",       "Esp. Retradio", "Radio Verda",
                              "Varsovia Vento",     "Radio &Esperanto", "Radio Aktiva",  "Vocxoj el &Japanio",
                              "Radio Cxerizo"};
    for (const StationIndex k : allStations()) {
      // Station buttons 0 to 9 use 9 points, and buttons 10 to 12 use 9.75.
      row(QStringLiteral("stationButton_%1").arg(k), stations[k], true, true, "Arial", k >= 10 ? 9.75 : 9);
      // Lists 6 and 12 are in Arial at 9 points, the others in Courier at 9.75. All of them start
      // disabled, because they hold nothing yet.
      const bool arial = k == 6 || k == 12;
      row(QStringLiteral("stationList_%1").arg(k), "", true, false, arial ? "Arial" : "Courier", arial ? 9 : 9.75);
    }
    row("urlLabel", "URL", true, true, "Courier", 9.75);
    row("urlLine", "", true, true, "Century", 9);
    row("statusLabel", "", true, true, "Courier", 9.75);
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, family);
    QFETCH(double, points);
    auto* control = child<QWidget>(name);
    QVERIFY(control);
    // A group box keeps its caption in "title", while buttons, labels and the URL line use "text".
    // A control with neither property gives an invalid variant, which reads as an empty caption.
    const QVariant title = control->property("title");
    QCOMPARE((title.isValid() ? title : control->property("text")).toString(), caption);
    // The window is not shown in this test, so isVisible() would be false for each control.
    // isVisibleTo() asks whether the control would appear along with the window.
    QCOMPARE(control->isVisibleTo(window_.get()), shown);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pointSizeF(), points);
  }

  void startState() {
    // Option 1 stands for DownloadMode::TempFile, the mode that World sets before the window is
    // made.
    QVERIFY(child<QRadioButton>("modeOption_1")->isChecked());
    QVERIFY(!child<QProgressBar>("progressBar")->isVisibleTo(window_.get()));
    QVERIFY(window_->listingAllowed());
    for (const StationIndex k : allStations()) QCOMPARE(list(k)->count(), 0);
    // Opening the window stores nothing.
    QVERIFY(!world_->store.text.has_value());
  }

  void menus() {
    QStringList top;
    for (QAction* a : window_->menuBar()->actions()) top << a->text();
    // The "&" marks the Alt key of each menu, so a changed letter fails here too.
    QCOMPARE(top, (QStringList{"RealAuxdio(&R)", "Fokuso(&F)", "TTT(&T)", "MP3(&M)"}));
    QVERIFY(action("fileManagerItem"));
    // "MP3(&M)" is a plain action in the menu bar and not a menu, which is why triggering it can
    // open the file manager directly.
    QVERIFY(action("fileManagerItem")->menu() == nullptr);

    // Gives the captions of one menu in order and adds " [off]" to disabled items, so one
    // comparison covers wording, order and state.
    const auto captions = [this](const char* menu) {
      QStringList out;
      for (QAction* a : child<QMenu>(QString::fromLatin1(menu))->actions())
        out << a->text() + (a->isEnabled() ? "" : " [off]");
      return out;
    };
    // Item 0 is the 3ZZZ programme, items 1 to 7 are the seven days back from today, and items 8
    // and 9 are the Vatikana programmes.
    QCOMPARE(captions("realAudioMenu"),
             (QStringList{"Radio 3ZZZ", "CxRI 2013-03-01(Ve)", "CxRI 2013-02-28(Jx)", "CxRI 2013-02-27(Me)",
                          "CxRI 2013-02-26(Ma)", "CxRI 2013-02-25(Lu)", "CxRI 2013-02-24(Di)", "CxRI 2013-02-23(Sa)",
                          "Vatikana(Me,Jxa)", "Vatikana(Di)"}));
    // At the start only the first station and "Listu(&L)" are enabled. The other stations' items
    // are off until stationFilled() is called for them.
    QCOMPARE(captions("focusMenu"),
             (QStringList{"Cxina Radio Inernacia(&C)", "Pola Radio(&P) [off]", "Radio 3ZZZ(&Z) [off]",
                          "Radio Boa Nova(&B) [off]", "Radio Vatikana(&V) [off]", "Radio Havano Kubo(&K) [off]",
                          "Esp. Retradio(&R) [off]", "RadioVerda(&D) [off]", "Varsovia Vento(&T) [off]",
                          "Radio Esperanto(&E) [off]", "Panama Radio(&M) [off]", "Vocxoj el Japanio(&J) [off]",
                          "Radio Cxerizo(&O) [off]", "Listu(&L)"}));
    QCOMPARE(captions("webMenu"),
             (QStringList{"Cxina Radio Internacia", "Pola Retradio", "Pola Radio", "Radio 3ZZZ (arkivo)", "Radio 3ZZZ ",
                          "Radio Boa Nova", "Radio Vatikana Arkivo", "Radio Vatikana", "Radio Havano Kubo (podkasto)",
                          "Radio Havano Kubo", "Radio Aktiva", "RadioVerda", "Varsovia Vento ", "Radio Esperanto",
                          "Radio Aktiva", "Esperanta Retradio", "Gvido de Radio en Esperanto", "ZelVARIN"}));
    // These three tie the number in an item's name to its place in the menu, counted from 0,
    // because other tests trigger items by such names.
    QCOMPARE(action("focusItem_10")->text(), QStringLiteral("Panama Radio(&M)"));
    QCOMPARE(action("webPageItem_17")->text(), QStringLiteral("ZelVARIN"));
    QCOMPARE(action("realAudioItem_9")->text(), QStringLiteral("Vatikana(Di)"));
  }

  void datedCaptions_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("captions");
    // 2013 is not a leap year, so the day before 1 March is 28 February.
    QTest::newRow("month boundary") << 3 << 1
                                    << QStringList{"CxRI 2013-03-01(Ve)", "CxRI 2013-02-28(Jx)", "CxRI 2013-02-27(Me)",
                                                   "CxRI 2013-02-26(Ma)", "CxRI 2013-02-25(Lu)", "CxRI 2013-02-24(Di)",
                                                   "CxRI 2013-02-23(Sa)"};
    // Going back from 2 January has to change the day, the month and the year together, reaching
    // 2012-12-31 at the third caption.
    QTest::newRow("year boundary") << 1 << 2
                                   << QStringList{"CxRI 2013-01-02(Me)", "CxRI 2013-01-01(Ma)", "CxRI 2012-12-31(Lu)",
                                                  "CxRI 2012-12-30(Di)", "CxRI 2012-12-29(Sa)", "CxRI 2012-12-28(Ve)",
                                                  "CxRI 2012-12-27(Jx)"};
  }
  void datedCaptions() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QStringList, captions);
    // init() has already opened a window for the default day. The captions are made with the
    // window, so another day needs a new world and a new window.
    open(Date{2013, month, day});
    QStringList seen;
    for (int i = 1; i <= 7; ++i) seen << action(QStringLiteral("realAudioItem_%1").arg(i))->text();
    QCOMPARE(seen, captions);
    // The captions keep the day the program started, and the items open
    // what their caption names.
    world_->clock.date = {2013, 6, 1};
    action("realAudioItem_1")->trigger();
    QCOMPARE(world_->desktop.opened.size(), std::size_t{1});
    // mid(5, 10) cuts the date out of the caption: "CxRI 2013-03-01(Ve)" gives "2013-03-01". The
    // opened address has to hold that day and not the June day now on the clock.
    QVERIFY(world_->desktop.opened[0].find(captions[0].mid(5, 10).toStdString() + "_19-00-00.rm") != std::string::npos);
  }

  void tabOrder() {
    showActive();
    // The walk starts here. The round has 17 stops, so 18 steps return to this button and then
    // reach the first stop again.
    QCOMPARE(focusName(), QStringLiteral("listButton"));
    // At start the lists are disabled and "marku  # " hidden: all skipped.
    // Of the option group only the chosen option is a stop.
    QCOMPARE(tabRound(18),
             (QStringList{"modeOption_1", "stationButton_0", "stationButton_1", "stationButton_2", "stationButton_3",
                          "stationButton_4", "stationButton_5", "stationButton_6", "stationButton_7", "stationButton_8",
                          "stationButton_9", "stationButton_10", "urlLine", "stationButton_11", "stationButton_12",
                          "closeButton", "listButton", "modeOption_1"}));

    // After a listing that filled every list.
    for (const StationIndex k : allStations()) window_->stationFilled(k);
    // Takes the listing button out of the window, so "listButton" is no longer a stop in the
    // second round.
    window_->listingClosed();
    // Shows "marku  # ", which becomes the stop just before "closeButton".
    window_->queueMarkingOpened();
    window_->selectOption(DownloadMode::SavePath);
    // Starts on the last stop, so that the first Tab lands at the beginning of the round.
    child<QWidget>("closeButton")->setFocus();
    // Now there are 30 stops: 13 lists, 13 station buttons, the chosen option, the URL line,
    // "markButton" and "closeButton". The remaining 3 steps show that the round starts over in the
    // same order.
    QCOMPARE(
        tabRound(33),
        (QStringList{"modeOption_2",     "stationList_0",   "stationList_1",    "stationList_2",   "stationList_3",
                     "stationList_4",    "stationList_5",   "stationButton_0",  "stationButton_1", "stationButton_2",
                     "stationButton_3",  "stationButton_4", "stationButton_5",  "stationButton_6", "stationButton_7",
                     "stationButton_8",  "stationButton_9", "stationList_6",    "stationList_7",   "stationList_8",
                     "stationList_9",    "stationList_10",  "stationButton_10", "urlLine",         "stationButton_11",
                     "stationButton_12", "stationList_11",  "stationList_12",   "markButton",      "closeButton",
                     "modeOption_2",     "stationList_0",   "stationList_1"}));
  }

  void optionFocusStoresTheChoiceButKeepsTheMode() {
    showActive();
    QTest::mouseClick(child<QRadioButton>("modeOption_2"), Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("modeOption_2"));
    QVERIFY(child<QRadioButton>("modeOption_2")->isChecked());
    // The blank before the digit is part of the stored value, and storedMp3() keeps it.
    QCOMPARE(storedMp3(), QStringLiteral(" 2"));
    // The choice goes to the settings only. The mode in use stays as World set it.
    QCOMPARE(world_->state.downloadMode, DownloadMode::TempFile);

    // The arrow keys move within the group, storing as they go.
    QTest::keyClick(child<QRadioButton>("modeOption_2"), Qt::Key_Left);
    QCOMPARE(focusName(), QStringLiteral("modeOption_1"));
    QCOMPARE(storedMp3(), QStringLiteral(" 1"));

    // Tabbing into the group stores the option already chosen.
    window_->selectOption(DownloadMode::OpenRemotely);
    // The listing button is the stop just before the options, so one Tab enters the group at the
    // checked option.
    child<QWidget>("listButton")->setFocus();
    QTest::keyClick(child<QWidget>("listButton"), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("modeOption_0"));
    QCOMPARE(storedMp3(), QStringLiteral(" 0"));
    QCOMPARE(world_->state.downloadMode, DownloadMode::TempFile);
  }

  void aChoiceThatCannotBeStoredIsTold() {
    showActive();
    // Uses the base store's own switch. `failure` stays empty, so FailingStore passes the save on,
    // and the error text comes from the base class.
    world_->store.failWrites = true;
    QTest::mouseClick(child<QRadioButton>("modeOption_2"), Qt::LeftButton);
    // Keeps the event loop running until the message is there, so it need not have been told
    // within the click itself.
    QTRY_COMPARE(world_->prompter.messages,
                 std::vector<std::string>{"Ne povas skribi zelvarin.ini: Read-only file system"});
  }

  // A real box takes the focus and gives it back to the option when it
  // closes, however it is closed; the window is made active again and the
  // option focused by click, by its mnemonic and by tabbing.
  void aFailedSaveIsToldOncePerCauseHoweverTheFocusComesBack() {
    showActive();
    // The error text is shown just as the store returns it, so these strings serve both as the
    // failure to set and as the message to expect.
    const std::string tooLarge = "Ne povas skribi /home/u/.config/ZelVarin/zelvarin.ini: larger than 1 MiB";
    const std::string denied = "Ne povas skribi /home/u/.config/ZelVarin/zelvarin.ini: Permission denied";
    world_->store.failure = tooLarge;
    // Counts the boxes shown over all the rounds below. It also picks how each one is closed.
    int boxes = 0;
    world_->prompter.during = [&](const std::string& text) {
      if (++boxes > 6) return;  // enough to show a box that comes back; then the test goes on
      QMessageBox box(QMessageBox::Information, QStringLiteral("ZelVarin"), qs(text), QMessageBox::Ok, window_.get());
      // Box 1 gives 1 and is closed by its button, box 2 gives 2 and is closed by Escape, box 3
      // gives 0 and is closed by close(). Then it starts over.
      const int way = boxes % 3;
      // Set before exec(), because exec() does not return until the box is closed. The timer fires
      // inside the box's own event loop and closes it from there.
      QTimer::singleShot(0, &box, [&box, way] {
        if (way == 1)
          box.button(QMessageBox::Ok)->click();
        else if (way == 2)
          QTest::keyClick(&box, Qt::Key_Escape);
        else
          box.close();
      });
      // Blocks here with its own event loop, so the focus really leaves the option and comes back
      // before message() returns.
      box.exec();
    };
    // A second top-level window that takes the activation away, so that making window_ active
    // again restores its focus as after a switch between programs.
    QWidget other;
    const auto activateAgain = [&] {
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      window_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    };
    // Goes to the options by mouse, by Alt+1 and by Tab, and activates the window again after
    // each. Every one of these can bring the focus to an option and so cause another save that
    // fails.
    const auto focusTheOptionsEveryWay = [&] {
      QTest::mouseClick(child<QRadioButton>("modeOption_2"), Qt::LeftButton);
      // Gives queued events time to run, so that a box opened late appears within this step and
      // not in the next one.
      QTest::qWait(50);
      activateAgain();
      QTest::keyClick(window_.get(), Qt::Key_1, Qt::AltModifier);
      QTest::qWait(50);
      QCOMPARE(focusName(), QStringLiteral("modeOption_1"));
      activateAgain();
      child<QWidget>("listButton")->setFocus();
      // Alt+1 has just checked option 1, so the Tab enters the group there and the round ends with
      // that option focused.
      QTest::keyClick(child<QWidget>("listButton"), Qt::Key_Tab);
      QTest::qWait(50);
      activateAgain();
    };

    focusTheOptionsEveryWay();
    QTRY_COMPARE(world_->prompter.messages, std::vector<std::string>{tooLarge});
    // The same cause in a second full round adds no message.
    focusTheOptionsEveryWay();
    QCOMPARE(world_->prompter.messages, std::vector<std::string>{tooLarge});

    // A different error text counts as a new cause and is told once.
    world_->store.failure = denied;
    focusTheOptionsEveryWay();
    QTRY_COMPARE(world_->prompter.messages, (std::vector<std::string>{tooLarge, denied}));
    // Going back to the first cause stays silent, so a cause already told is remembered even after
    // another one has come between.
    world_->store.failure = tooLarge;
    focusTheOptionsEveryWay();
    QCOMPARE(world_->prompter.messages, (std::vector<std::string>{tooLarge, denied}));
    QCOMPARE(focusName(), QStringLiteral("modeOption_1"));
  }

  void startModeSelectsItsOption() {
    world_->state.downloadMode = DownloadMode::SavePath;
    // The options take their state from the mode when a window is made, so a second window on the
    // same context is needed. child() searches window_, hence the direct findChild() calls below.
    MainWindow other(world_->app);
    QVERIFY(other.findChild<QRadioButton*>("modeOption_2")->isChecked());
    QVERIFY(!other.findChild<QRadioButton*>("modeOption_1")->isChecked());
    // Checking an option from code while the window is built is not a choice by the user and must
    // not write the settings.
    QVERIFY(!world_->store.text.has_value());
  }

  void focusMenu() {
    showActive();
    // A list still disabled cannot take the focus: the item does nothing.
    action("focusItem_0")->trigger();
    QCOMPARE(focusName(), QStringLiteral("listButton"));

    addShown(world_->state, 10, "aktiva-1", "http://a.test/1.mp3");
    // Adding the entry fills the list, but this call is what enables the list and its menu item.
    window_->stationFilled(10);
    QVERIFY(action("focusItem_10")->isEnabled());
    QVERIFY(list(10)->isEnabled());
    action("focusItem_10")->trigger();
    QCOMPARE(focusName(), QStringLiteral("stationList_10"));
    // The state follows the list that has the focus. "marku  # " acts on the focused list's entry,
    // even though the click goes to a button.
    QCOMPARE(world_->state.focusedStation, 10);

    // "Listu(&L)" only moves the focus to the listing button.
    action("focusListButtonItem")->trigger();
    QCOMPARE(focusName(), QStringLiteral("listButton"));
    // No page was fetched, so the item did not start a listing.
    QVERIFY(world_->pages.fetched.empty());
    // Once the queue can be marked, the item for the listing button is turned off.
    window_->queueMarkingOpened();
    QVERIFY(!action("focusListButtonItem")->isEnabled());
  }

  void closeRule_data() {
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<int>("listingState");
    QTest::addColumn<QStringList>("log");
    // Pages are cancelled first, then the transfer, and the program ends last. The comparison is
    // exact, so an added or swapped step fails.
    const QStringList quiet{"cancel pages", "cancel transfer", "end"};
    // The warning comes before anything is cancelled, so it is told while the pass still stands.
    const QStringList warned{"message:Malfelmos kiam finigxas elsxuti.", "cancel pages", "cancel transfer", "end"};
    QTest::newRow("close, idle") << false << 0 << quiet;
    QTest::newRow("Fermu, idle") << true << 0 << quiet;
    QTest::newRow("close, listing") << false << 1 << warned;
    QTest::newRow("Fermu, listing") << true << 1 << warned;
  }
  void closeRule() {
    QFETCH(bool, byButton);
    QFETCH(int, listingState);
    QFETCH(QStringList, log);
    showActive();
    // The state is set directly, without a real pass. That is enough to choose between the quiet
    // and the warned ending.
    world_->state.listingState = listingState ? ListingState::Listing : ListingState::Idle;
    if (byButton)
      QTest::mouseClick(child<QPushButton>("closeButton"), Qt::LeftButton);
    else
      QVERIFY(window_->close());
    QStringList seen;
    for (const auto& entry : world_->log) seen << qs(entry);
    QCOMPARE(seen, log);
    // The close request is never refused, and closing stores nothing.
    if (!byButton) QVERIFY(!window_->isVisible());
    QVERIFY(!world_->store.text.has_value());
    // A second request while the program ends does not run the routine again.
    window_->closeProgram();
    // The log still has its 3 or 4 entries, so the second request added no warning, no cancel and
    // no second "end".
    QCOMPARE(world_->log.size(), static_cast<std::size_t>(log.size()));
  }

  void listingByEnterOrClick_data() {
    QTest::addColumn<bool>("byEnter");
    // Says which Enter key is pressed, so it has no effect in the click row.
    QTest::addColumn<bool>("keypad");
    QTest::newRow("Enter") << true << false;
    QTest::newRow("keypad Enter") << true << true;
    QTest::newRow("click") << false << false;
  }
  void listingByEnterOrClick() {
    QFETCH(bool, byEnter);
    QFETCH(bool, keypad);
    showActive();
    auto* button = child<QPushButton>("listButton");
    if (byEnter)
      pressEnter(button, keypad);
    else
      QTest::mouseClick(button, Qt::LeftButton);
    // No page can be had: every station says so, and the command is back
    // as it was before the pass.
    QVERIFY(!world_->pages.fetched.empty());
    QVERIFY(!world_->prompter.messages.empty());
    // The pass runs to its end within the key press or the click, so the result can be checked at
    // once without waiting.
    QCOMPARE(world_->state.listingState, ListingState::Idle);
    QVERIFY(window_->listingAllowed());
    QVERIFY(!child<QWidget>("markButton")->isVisibleTo(window_.get()));
    QVERIFY(!list(1)->isEnabled());
    QVERIFY(action("focusListButtonItem")->isEnabled());
    // A null override cursor means that the busy pointer was taken off again, although the pass
    // found nothing.
    QVERIFY(!QApplication::overrideCursor());
  }

  void closingDuringAPassWarnsThenEndsThePass() {
    showActive();
    // Closes the window from inside the first fetch, while the listing is under way. cancelAll()
    // then turns that fetch and any later one into "cancelled".
    world_->pages.during = [this] { window_->close(); };
    QTest::mouseClick(child<QPushButton>("listButton"), Qt::LeftButton);
    QStringList seen;
    for (const auto& entry : world_->log) seen << qs(entry);
    QCOMPARE(seen, (QStringList{"message:Malfelmos kiam finigxas elsxuti.", "cancel pages", "cancel transfer", "end"}));
    // The pass stopped where it stood, without another word.
    QVERIFY(world_->pages.fetched.size() < world_->pages.prefetched.size());
    // The single message is the closing warning. Without a cancel, pages that cannot be had bring
    // messages of their own, as listingByEnterOrClick() shows.
    QCOMPARE(world_->prompter.messages.size(), std::size_t{1});
    QCOMPARE(world_->state.listingState, ListingState::Idle);
  }

  void closingEndsEveryWindowAndTheEventLoop() {
    // Built without setProgramEnd(), unlike the window from open(), so closing it runs the default
    // ending that this test is about.
    window_ = std::make_unique<MainWindow>(world_->app);  // the program's own end
    // Open beside the main window to show that the ending closes other windows as well.
    QWidget otherWindow;
    otherWindow.show();
    window_->show();
    QTimer closing;
    closing.setSingleShot(true);
    connect(&closing, &QTimer::timeout, window_.get(), [this] { window_->close(); });
    // With a delay of 0 the close happens as soon as exec() below handles events. Closing before
    // exec() would leave no running loop to end.
    closing.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the loop is still running after 10 seconds it is left with 1, so a window that fails to
    // end it gives a failed comparison with 0 and not a test that hangs.
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window_->isVisible());
    QVERIFY(!otherWindow.isVisible());
  }

  void sendUrl_data() {
    // Names a menu item, a push button or the URL line. sendUrl() finds out which of them it is
    // and works it accordingly.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    // Empty means that nothing may be opened.
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("keypad");  // how Enter is pressed in the URL line
    QTest::newRow("station button") << "stationButton_5"
                                    << ""
                                    << "http://kubo.test:81/eo/sono.html" << false;
    QTest::newRow("web page") << "webPageItem_14"
                              << ""
                              << "http://panama.test/" << false;
    QTest::newRow("3ZZZ programme") << "realAudioItem_0"
                                    << ""
                                    << "http://zzz.test//rmFiles/MON13.ram" << false;
    // Item 1 is today, 2013-03-01, so item 3 is two days earlier, 2013-02-27. The year and month
    // folders in the address follow that day, not today.
    QTest::newRow("CRI programme") << "realAudioItem_3"
                                   << ""
                                   << "rtsp://cri.test/spread/esperanto/2013/02/esperanto_3065_2013-02-27_19-00-00.rm"
                                   << false;
    // The text goes to the desktop as typed, with the blank at each end.
    QTest::newRow("typed line") << "urlLine"
                                << " no address, just words "
                                << " no address, just words " << false;
    QTest::newRow("typed line, keypad Enter") << "urlLine"
                                              << "http://a.test/"
                                              << "http://a.test/" << true;
    // The window itself lets the dash through to the fake desktop. What the real opener does with
    // such a line is tested in urlLineKeepsADashFromTheOpenerSilently().
    QTest::newRow("typed line starting with a dash") << "urlLine"
                                                     << "--help"
                                                     << "--help" << false;
    QTest::newRow("empty line") << "urlLine"
                                << ""
                                << "" << false;
  }
  void sendUrl() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QFETCH(bool, keypad);
    // The window already exists at this point, so these rows also show that host names are looked
    // up when a control is used and not when the window is built.
    world_->state.hosts.set(HostKey::KuboSite, "kubo.test:81");
    world_->state.hosts.set(HostKey::PanamaSite, "panama.test");
    world_->state.hosts.set(HostKey::ZzzSite, "zzz.test");
    world_->state.hosts.set(HostKey::CriRtsp, "cri.test");
    showActive();
    // Plain findChild() calls, because a miss is expected here and child() would print a warning
    // for it. Any name that is neither an action nor a button is taken to be the URL line.
    if (auto* item = window_->findChild<QAction*>(control)) {
      item->trigger();
    } else if (auto* button = window_->findChild<QPushButton*>(control)) {
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      auto* line = child<QLineEdit>(control);
      line->setFocus();
      QTest::keyClicks(line, typed);
      pressEnter(line, keypad);
    }
    const std::vector<std::string> expected =
        opened.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{"url:" + opened.toStdString()};
    QCOMPARE(world_->desktop.opened, expected);
    // Whatever opened the address, the URL line shows it afterwards. In the empty row the line
    // keeps the empty text.
    QCOMPARE(child<QLineEdit>("urlLine")->text(), opened.isEmpty() ? typed : opened);
    QVERIFY(world_->prompter.messages.empty());
  }

  // The real opener in place of the desktop: a line starting with "-" is
  // kept from it, and nothing is said about it.
  void urlLineKeepsADashFromTheOpenerSilently() {
    // Stands in for the program that the opener starts, and keeps the calls it gets so that they
    // can be read back.
    RecordingProgram program;
    DesktopOpener opener(program.path());
    World& w = *world_;
    // Shares all parts of the fixture's world except the desktop, whose place the real opener
    // takes.
    AppContext app{w.state, w.settings, w.pages, w.transfer, opener, w.prompter, w.disk, w.clock};
    MainWindow window(app);
    // An empty program end keeps the default one, which leaves the event loop, out of this test.
    window.setProgramEnd([] {});
    window.show();
    auto* line = window.findChild<QLineEdit*>(QStringLiteral("urlLine"));
    for (const char* typed : {"--help", "-", "http://a.test/-x"}) {
      line->clear();
      line->setFocus();
      QTest::keyClicks(line, QString::fromLatin1(typed));
      QTest::keyClick(line, Qt::Key_Return);
      QCOMPARE(line->text(), QString::fromLatin1(typed));
    }
    // The opener runs a separate program, so its record may appear a little later and is waited
    // for. The exact text shows that of the three lines only the last arrived.
    QTRY_COMPARE(program.calls(), QStringLiteral("1 [http://a.test/-x]\n"));
    QVERIFY(w.prompter.messages.empty());
  }

  // The edit line above a station list shows the selected entry, and
  // nothing while no entry is selected, however the list got the focus.
  void editLineShowsTheSelectedEntry() {
    SharedState& state = world_->state;
    addShown(state, 1, "2013-03-01(Ve)", "http://p.test/1.mp3");
    addShown(state, 1, "2013-02-28(Jx)*", "http://p.test/2.mp3");
    window_->stationFilled(1);
    showActive();
    auto* edit = list(1)->findChild<QLineEdit*>();
    auto* view = list(1)->findChild<QListWidget*>();

    // Moves the focus without a click or an arrow key, so the list has a current row but no
    // selected one.
    action("focusItem_1")->trigger();
    QCOMPARE(focusName(), QStringLiteral("stationList_1"));
    QCOMPARE(list(1)->selectedIndex(), -1);
    QCOMPARE(edit->text(), QString());
    // Enter acts on nothing, and a change to the entry under the cursor
    // does not show either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(world_->desktop.opened.empty());
    // The entry under the cursor becomes "2013-03-01(Ve)#", but it is not selected, so the edit
    // line stays empty.
    state.station(1).replace(view->currentRow(), entryShown(1, "2013-03-01(Ve)#"));
    QCOMPARE(edit->text(), QString());

    // Moves from row 0 to row 1 and, unlike taking the focus, selects the row it reaches.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(list(1)->selectedIndex(), 1);
    QCOMPARE(edit->text(), QStringLiteral("2013-02-28(Jx)*"));
    // This time the replaced entry is the selected one, so the edit line takes the new text at
    // once.
    state.station(1).replace(1, entryShown(1, "2013-02-28(Jx)*#"));
    QCOMPARE(edit->text(), QStringLiteral("2013-02-28(Jx)*#"));

    // Ctrl+click takes the selection off again.
    const QPoint second = view->visualItemRect(view->item(1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    QCOMPARE(list(1)->selectedIndex(), -1);
    QCOMPARE(edit->text(), QString());
  }

  void listsFollowTheirEntries() {
    // A reference to the list in the shared state. The changes below go through the state alone,
    // and the window has to follow without being told.
    EpisodeList& entries = world_->state.station(3);
    addShown(world_->state, 3, "programo-1", "http://b.test/1.mp3");
    addShown(world_->state, 3, "programo-2*", "http://b.test/2.mp3");
    QCOMPARE(list(3)->count(), 2);
    QCOMPARE(list(3)->itemText(1), QStringLiteral("programo-2*"));
    window_->selectEntry(3, 0);
    QCOMPARE(list(3)->currentText(), QStringLiteral("programo-1"));
    // Replacing an entry keeps it selected: both the row and the edit line change to the new text.
    entries.replace(0, entryShown(3, "programo-1#"));
    QCOMPARE(list(3)->itemText(0), QStringLiteral("programo-1#"));
    QCOMPARE(list(3)->currentText(), QStringLiteral("programo-1#"));
    // Also empties the edit line, which would otherwise go on showing an entry that is gone.
    entries.clear();
    QCOMPARE(list(3)->count(), 0);
    QCOMPARE(list(3)->currentText(), QString());
    // The entries of station 3 must not turn up in a neighbouring list.
    QCOMPARE(list(4)->count(), 0);
  }

  // A bidirectional control is drawn as "_", so that no entry shows as
  // another; the entry itself keeps it.
  void listsDrawBidirectionalControlsAsUnderscores() {
    // A hex escape takes in every hex digit that follows it, so the letters right after the
    // escapes here must not be 0-9 or a-f; "g" and "x" are not.
    const std::string tricky = "bidi\xe2\x80\xaegpj.exe \xe2\x81\xa6x\xe2\x81\xa9 \xe2\x80\xaa\xe2\x80\xaf\xe2\x81\xa5";
    addShown(world_->state, 3, tricky, "http://b.test/1.mp3");
    window_->selectEntry(3, 0);
    const auto* items = list(3)->findChild<QListWidget*>();
    // The replacement is done in the delegate, so asking it for the display text checks what would
    // be drawn without painting anything.
    const auto* drawing = qobject_cast<QStyledItemDelegate*>(items->itemDelegate());
    QVERIFY(drawing);
    // U+202F and U+2065 lie right beside the ranges of bidirectional controls but are not controls
    // themselves, so they have to stay as they are.
    const QString drawn = QString::fromUtf8("bidi_gpj.exe _x_ _\u202f\u2065");
    QCOMPARE(drawing->displayText(items->item(0)->text(), QLocale()), drawn);
    QCOMPARE(list(3)->currentText(), drawn);
    // itemText() gives the entry's real text, while currentText() above gives the drawn form. Code
    // that needs the entry itself must not read the edit line.
    QCOMPARE(list(3)->itemText(0), qs(tricky));
    QCOMPARE(shownEntry(world_->state, 3, 0), tricky);
  }

  // Supplies the rows for the `keypad` column, so the whole test runs with each kind of Enter key.
  void listFocusChoiceAndMarks_data() { addEnterKeyRows(); }
  void listFocusChoiceAndMarks() {
    QFETCH(bool, keypad);
    SharedState& state = world_->state;
    addShown(state, 0, "n-20130301", "http://cri.test/n.mp3");
    addShown(state, 4, "2013-02-24(Di)", "http://v.test/a.mp3");
    addShown(state, 4, "2013-02-17(Di)*", "http://v.test/b.mp3");
    addShown(state, 2, "2013-02-25", "http://z.test/c.mp3");
    for (const StationIndex k : std::initializer_list<StationIndex>{0, 2, 4}) window_->stationFilled(k);
    // Brings up "marku  # ", which is clicked further down.
    window_->queueMarkingOpened();
    showActive();

    // A double click chooses the entry: station 0 always opens its address.
    clickListItem(0, 0, true);
    QCOMPARE(state.focusedStation, 0);
    QCOMPARE(world_->desktop.opened, std::vector<std::string>{"url:http://cri.test/n.mp3"});
    QCOMPARE(child<QLineEdit>("urlLine")->text(), QStringLiteral("http://cri.test/n.mp3"));

    // Enter chooses too: a saved entry opens its file.
    clickListItem(4, 1, false);
    QCOMPARE(state.focusedStation, 4);
    pressEnter(QApplication::focusWidget(), keypad);
    // The entry ends in "*", so the file in the download folder is opened and not the entry's web
    // address.
    QCOMPARE(world_->desktop.opened.back(), std::string("file:/data/radio/vatikana-2013-02-17.mp3"));

    // S queues the selected entry; "marku  # " queues the focused list's
    // entry and gives that list the focus back.
    clickListItem(2, 0, false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S);
    // The "#" is written into the entry in the shared state, and the list shows it from there.
    QCOMPARE(qs(shownEntry(state, 2, 0)), QStringLiteral("2013-02-25#"));
    clickListItem(4, 0, false);
    // A click moves the focus to the button, so the window has to remember which list had it, both
    // to mark the right entry and to give the focus back.
    QTest::mouseClick(child<QPushButton>("markButton"), Qt::LeftButton);
    QCOMPARE(qs(shownEntry(state, 4, 0)), QStringLiteral("2013-02-24(Di)#"));
    QCOMPARE(focusName(), QStringLiteral("stationList_4"));
    QCOMPARE(list(4)->itemText(0), QStringLiteral("2013-02-24(Di)#"));
    // Space takes the "#" off again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(qs(shownEntry(state, 4, 0)), QStringLiteral("2013-02-24(Di)"));
    // Shift+Right acts as "marku  # ".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(qs(shownEntry(state, 4, 0)), QStringLiteral("2013-02-24(Di)#"));
    QCOMPARE(focusName(), QStringLiteral("stationList_4"));
    // Marking only changes the entries. It starts no transfer.
    QVERIFY(world_->transfer.calls.empty());
  }

  void screenReaderNames() {
    // Each station list and its edit line are named after the station.
    const QStringList stations{"China Radio International",
                               "Polish Radio",
                               "Radio 3ZZZ",
                               "Radio Boa Nova",
                               "Radio Vatikana",
                               "Radio Habana Cuba",
                               "Esperanta Retradio",
                               "Radio Verda",
                               "Varsovia Vento",
                               "Radio Esperanto",
                               "Radio Aktiva",
                               "Vocxoj el Japanio",
                               "Radio Cxerizo"};
    QStringList expected;
    // Each station comes twice in a row, once for its edit line and once for its list. With "URL"
    // that makes 27 names in all.
    for (const QString& station : stations) expected << station << station;
    expected << QStringLiteral("URL");
    QCOMPARE(fieldNames(*window_), expected);
    for (const StationIndex k : allStations()) {
      QCOMPARE(list(k)->findChild<QListWidget*>()->accessibleName(), stations[k]);
      QCOMPARE(list(k)->findChild<QLineEdit*>()->accessibleName(), stations[k]);
    }
    QCOMPARE(child<QLineEdit>("urlLine")->accessibleName(), QStringLiteral("URL"));

    // The caption "URL" labels the URL line.
    QCOMPARE(child<QLabel>("urlLabel")->buddy(), child<QWidget>("urlLine"));
    // Asks the way a screen reader does: the buddy set on the label has to show up as exactly one
    // Label relation, and it has to lead back to that label.
    const auto labels = QAccessible::queryAccessibleInterface(child<QWidget>("urlLine"))->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->object(), child<QObject>("urlLabel"));
  }

  void onlyTheFocusedControlReportsTheFocus() {
    // Three lists each with a current entry, as a listing and choices leave them.
    for (const StationIndex k : std::initializer_list<StationIndex>{1, 4, 5}) {
      // Station 4 gets "2013-02-24" and then "2013-02-14". The station number is the last digit,
      // so a wrong list shows in the text.
      addShown(world_->state, k, "2013-02-2" + std::to_string(k), "http://r.test/a.mp3");
      addShown(world_->state, k, "2013-02-1" + std::to_string(k), "http://r.test/b.mp3");
      window_->stationFilled(k);
      // Makes the second entry current in each of the three lists, yet only the list with the
      // focus may report its item as focused.
      window_->selectEntry(k, 1);
    }
    showActive();
    action("focusItem_4")->trigger();
    QCOMPARE(focusClaims(*window_), QStringLiteral("Radio Vatikana; item 2013-02-14"));
    // The arrow keys move the focused item as before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(focusClaims(*window_), QStringLiteral("Radio Vatikana; item 2013-02-24"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("stationList_5"));
    // The report moves to the next list with the Tab. Station 4 still has a current entry but no
    // longer claims the focus.
    QCOMPARE(focusClaims(*window_), QStringLiteral("Radio Habana Cuba; item 2013-02-15"));
    child<QWidget>("urlLine")->setFocus();
    QCOMPARE(focusClaims(*window_), QStringLiteral("URL"));
  }

  void freeSpaceLabel() {
    // 10 GiB free in 4 KiB blocks: 10,240 MB.
    const QString separator = QLocale::system().groupSeparator();
    // The separator between "10" and "240" comes from the system's locale, so it is put in at run
    // time and not written into the expected text.
    QCOMPARE(child<QLabel>("downloadFolderLabel")->text(), "/data/radio  (Free=10" + separator + "240MB)");
    // 200 GiB. The suffix makes the shift 64 bits wide, since the result does not fit in an int. A
    // volume this large is shown in GB and not in MB.
    world_->disk.freeSpace = VolumeSpace{200ull << 30, 4096};
    world_->state.downloadFolder = "/media/usb";
    // Reads the folder and the free space again; the test calls it after changing either of them.
    window_->showFreeSpace();
    QCOMPARE(child<QLabel>("downloadFolderLabel")->text(), QStringLiteral("/media/usb  (Free=200GB)"));
  }

  void statusAndProgress() {
    auto* bar = child<QProgressBar>("progressBar");
    window_->setStatusText("elsxutanta...");
    QCOMPARE(child<QLabel>("statusLabel")->text(), QStringLiteral("elsxutanta..."));
    // 25 of 200 is 12.5 percent, and the bar shows the whole part, 12.
    window_->showProgress(25, 200);
    QVERIFY(bar->isVisibleTo(window_.get()));
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 12);
    // A negative total means that the length is unknown, so no percentage can be worked out from
    // the 5000.
    window_->showProgress(5000, -1);
    QCOMPARE(bar->maximum(), 0);  // a busy bar when the length is unknown
    window_->hideProgress();
    QVERIFY(!bar->isVisibleTo(window_.get()));
  }

  void busyPointerStaysBalanced() {
    // Qt keeps override cursors on a stack. Two calls in a row must push only one, or the single
    // call with false below would leave a wait cursor behind.
    window_->setBusyPointer(true);
    window_->setBusyPointer(true);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window_->setBusyPointer(false);
    QVERIFY(!QApplication::overrideCursor());
    window_->setBusyPointer(true);
    // Otherwise the wait cursor would stay, since it belongs to the application and not to the
    // window.
    window_.reset();  // a window that goes while busy gives the pointer back
    QVERIFY(!QApplication::overrideCursor());
  }

  void mp3MenuOpensTheFileManagerAndItsLeavingComesBack() {
    // Gives the file manager an empty folder of its own, which is removed again when the test
    // ends.
    QTemporaryDir own;
    window_->setOwnFolder(own.path().toStdString());
    window_->show();
    action(QStringLiteral("fileManagerItem"))->trigger();
    // Turns null by itself when the window is deleted, so the last check can tell a closed window
    // from one that is gone.
    QPointer<QWidget> manager;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("fileManagerWindow") && w->isVisible()) manager = w;
    QVERIFY(manager);
    // The main window is hidden while the file manager is open and returns when it closes.
    QVERIFY(!window_->isVisible());
    action(QStringLiteral("fileManagerItem"))->trigger();  // a second choice opens no second window
    // Counts hidden windows as well, so a second manager that was made but not shown would be
    // found too.
    int managers = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      managers += w->objectName() == QStringLiteral("fileManagerWindow");
    QCOMPARE(managers, 1);
    manager->close();
    QVERIFY(window_->isVisible());
    // The deletion may come only after close() has returned, so the event loop is run until the
    // pointer is null.
    QTRY_VERIFY(manager.isNull());
  }

  void listingControls() {
    QVERIFY(window_->listingAllowed());
    // Stops a second listing from being started while one is under way.
    window_->listingStarted();
    QVERIFY(!window_->listingAllowed());
    window_->listingFoundNothing();
    // Closes the listing for good: it is still not allowed afterwards, and its button is gone from
    // the window.
    window_->listingClosed();
    QVERIFY(!window_->listingAllowed());
    QVERIFY(!child<QWidget>("listButton")->isVisibleTo(window_.get()));
    window_->queueMarkingOpened();
    QVERIFY(child<QWidget>("markButton")->isVisibleTo(window_.get()));
  }
};

// Supplies main() with the QApplication that the widgets need. The .moc file below is included
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
