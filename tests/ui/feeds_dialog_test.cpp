// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "fakes/fakes.h"
#include "settings/feed_settings.h"
#include "support/networked_app.h"
#include "support/test_server.h"
#include "ui/main/feeds_dialog.h"
#include "ui/main/main_window.h"

using namespace zelvarin;
using namespace zelvarin::testing;

// The feeds dialog as a listener reaches it: from the main window's
// settings button, against a loopback broadcaster and a settings text.
class FeedsDialogTest : public QObject {
  Q_OBJECT

  static std::string rss(const std::string& title) {
    return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>" + title +
           "</title><item><enclosure url=\"/a.mp3\" type=\"audio/mpeg\"/></item>"
           "<item><enclosure url=\"/b.mp3\" type=\"audio/mpeg\"/></item></channel></rss>\n";
  }

  // Runs `work` on the dialog once the window's item has opened it.
  static void inDialog(MainWindow& window, std::function<void(FeedsDialog&)> work) {
    // Triggering the item does not return until the dialog is closed, so the work is queued first
    // and runs in the dialog's own event loop. The work must therefore end by closing the dialog,
    // as the tests do with OK or Cancel.
    bool ran = false;
    QTimer::singleShot(0, &window, [&] {
      auto* dialog = qobject_cast<FeedsDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      ran = true;
      work(*dialog);
    });
    window.findChild<QAction*>(QStringLiteral("feedsItem"))->trigger();
    // A failed QVERIFY inside the lambda leaves just the lambda. This check also makes the helper
    // fail when the timer has not run or has found no feeds dialog.
    QVERIFY(ran);
  }

  template <class W>
  static W* child(QWidget& parent, const QString& name) {
    // A missing name ends the test program at once, so callers can use the pointer without a
    // check. QVERIFY would not compile here, since it returns without a value.
    auto* w = parent.findChild<W*>(name);
    if (!w) qFatal("no %s", qPrintable(name));
    return w;
  }

 private slots:
  void setsAFeedFromAPageTurnsOneOffAndImports() {
    test::TestServer server;
    // The first link stands inside an HTML comment and must be passed over. The second is relative
    // to the page, so elsendoj.rss under /vej/ becomes /vej/elsendoj.rss.
    server.serve("/vej/",
                 "<html><head><!-- <link rel=\"alternate\" type=\"application/rss+xml\" href=\"/x\"> -->"
                 "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"elsendoj.rss\"></head></html>");
    server.serve("/vej/elsendoj.rss", rss("Vocxoj el Japanio"));
    NetworkedApp w;
    // The comment line, the pola line, the blank line and the HOSTS section are there to be found
    // unchanged after the dialog has saved.
    w.store.text = "; mine\n[FEEDS]\npola=off\n\n[HOSTS]\n";
    TempFolder files;
    // The first outline matches a station by its text, the second matches none, so the import has
    // one address to fill in and one name to report.
    const auto opml = files.write("abonoj.opml",
                                  "<?xml version=\"1.0\"?><opml version=\"2.0\"><body>"
                                  "<outline text=\"Radio Verda\" type=\"rss\" xmlUrl=\"https://verda.test/feed.xml\"/>"
                                  "<outline text=\"Kvina Radio\" type=\"rss\" xmlUrl=\"https://k.test/\"/>"
                                  "</body></opml>");

    MainWindow window(w.app);
    window.setProgramEnd([] {});
    window.show();
    const std::string feed = server.url("/vej/elsendoj.rss");
    inDialog(window, [&](FeedsDialog& dialog) {
      // This wording belongs to a window where nothing has been listed yet; the other test meets
      // the wording for the time after a pass.
      QCOMPARE(child<QLabel>(dialog, QStringLiteral("feedsWhen"))->text(),
               QStringLiteral("La sxangxoj validos ekde la venonta listigo."));
      QVERIFY(child<QCheckBox>(dialog, QStringLiteral("feedOff_1"))->isChecked());
      auto* address = child<QLineEdit>(dialog, QStringLiteral("feedAddress_11"));
      QCOMPARE(address->accessibleName(), QStringLiteral("Adreso de la fluo: Vocxoj el Japanio"));
      address->setFocus();
      QTest::keyClicks(address, QString::fromStdString(server.url("/vej/")));
      // The check reads the typed page, finds the feed it links to and puts that feed's address in
      // place of the page's.
      QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("feedCheck_11")), Qt::LeftButton);
      QCOMPARE(address->text().toStdString(), feed);
      QVERIFY2(
          child<QLabel>(dialog, QStringLiteral("feedsStatus"))->text().contains(QStringLiteral("Vocxoj el Japanio")),
          qPrintable(child<QLabel>(dialog, QStringLiteral("feedsStatus"))->text()));

      child<QCheckBox>(dialog, QStringLiteral("feedOff_5"))->click();

      // The import button opens a modal file dialog, so the choice of file is queued before the
      // click, as in inDialog.
      QTimer::singleShot(0, &dialog, [&] {
        auto* chooser = dialog.findChild<QFileDialog*>(QStringLiteral("importFileDialog"));
        QVERIFY(chooser);
        chooser->selectFile(QString::fromStdString(opml.string()));
        // QFileDialog declares accept as protected, but it is public in QDialog. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(chooser)->accept();
      });
      QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("importButton")), Qt::LeftButton);
      QCOMPARE(child<QLineEdit>(dialog, QStringLiteral("feedAddress_7"))->text(),
               QStringLiteral("https://verda.test/feed.xml"));
      QVERIFY(child<QLabel>(dialog, QStringLiteral("feedsStatus"))->text().contains(QStringLiteral("Kvina Radio")));
      QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("okButton")), Qt::LeftButton);
    });

    // The new lines go to the end of the section, before its blank line, in station order: kubo
    // (5), verda (7), vej (11). The text around them stays as it was.
    QCOMPARE(w.store.text.value_or("<none>"),
             "; mine\n[FEEDS]\npola=off\nkubo=off\nverda=https://verda.test/feed.xml\nvej=" + feed + "\n\n[HOSTS]\n");
    // Nothing was listed yet: the next pass reads them.
    QCOMPARE(w.state.feeds.of(11).address, feed);
    QCOMPARE(w.state.feeds.of(5).kind, StationFeed::Kind::Off);
  }

  void cancelWritesNothingAndAfterAPassTheNextStartCounts() {
    NetworkedApp w;
    // The line ends are CRLF here, so the comparisons below also show that they survive.
    w.store.text = "[FEEDS]\r\npola=off\r\n";
    for (const StationIndex k : allStations()) w.state.feeds.stations[k.slot()].kind = StationFeed::Kind::Off;
    MainWindow window(w.app);
    window.setProgramEnd([] {});
    window.show();
    inDialog(window, [&](FeedsDialog& dialog) {
      // The station was off, so this click takes the tick away. Cancel must then drop the change
      // and leave the text as it was, byte for byte.
      child<QCheckBox>(dialog, QStringLiteral("feedOff_1"))->click();
      QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    QCOMPARE(*w.store.text, std::string("[FEEDS]\r\npola=off\r\n"));

    // A pass that fills nothing leaves the button; one that lists hides it.
    window.findChild<QPushButton*>(QStringLiteral("listButton"))->hide();
    // With the list button hidden the dialog takes the pass as done, so the change is written to
    // the text but the running state keeps its old value.
    inDialog(window, [&](FeedsDialog& dialog) {
      QCOMPARE(child<QLabel>(dialog, QStringLiteral("feedsWhen"))->text(),
               QStringLiteral("La sxangxoj validos post la venonta starto."));
      child<QCheckBox>(dialog, QStringLiteral("feedOff_1"))->click();
      QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("okButton")), Qt::LeftButton);
    });
    // Turning the station on again without an address removes its line and keeps the section's
    // header.
    QCOMPARE(*w.store.text, std::string("[FEEDS]\r\n"));
    QCOMPARE(w.state.feeds.of(1).kind, StationFeed::Kind::Off);  // in force from the next start
  }
};

QTEST_MAIN(FeedsDialogTest)
#include "feeds_dialog_test.moc"
