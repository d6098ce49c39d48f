// SPDX-License-Identifier: GPL-3.0-or-later
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "fakes/fakes.h"
#include "settings/feed_settings.h"
#include "support/entries.h"
#include "support/networked_app.h"
#include "support/station_list_keys.h"
#include "support/test_server.h"
#include "ui/main/main_window.h"
#include "ui/main/station_list.h"

using namespace zelvarin;
using namespace zelvarin::testing;

// The main window with stations that read current feeds (section FEEDS)
// from a loopback server, the rest turned off: list, choose and download.
class FeedStationTest : public QObject {
  Q_OBJECT

  struct World : NetworkedApp {
    // The given lines come first and an off line for every station follows, so a configured
    // station has two lines with the same key. The tests still find esp listed, so the first value
    // for a key is the one that counts.
    explicit World(const std::string& feeds) {
      std::string ini = "[FEEDS]\n" + feeds;
      for (const StationIndex k : allStations()) ini += feedKeyOf(k) + "=off\n";
      // The parsed settings go straight into the state and not through the settings store, so a
      // later look at store.text shows just what the program wrote itself.
      state.feeds = readFeedSettings(ini);
    }
  };

  static std::string rss(const std::string& items) {
    return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">"
           "<channel><title>Radio</title>" +
           items + "</channel></rss>\n";
  }

  // The title is the same for each item, so entry texts that differ must come from the file name
  // or the date.
  static std::string item(const std::string& url, const std::string& pubDate) {
    return "<item><title>Elsendo</title><pubDate>" + pubDate + "</pubDate><enclosure url=\"" + url +
           "\" type=\"audio/mpeg\"/></item>";
  }

 private slots:
  // The two feeds cover two ways of naming an entry: station 9 shows the file name without its
  // extension, station 1 the day of the pubDate.
  void aFeedStationListsAndDownloads() {
    test::TestServer server;
    World w("esp=" + server.url("/esp/feed/") + "\npola=" + server.url("/pola.xml") + "\n");
    server.serve("/esp/feed/", rss(item("/sono/radio-esperanto-201.mp3", "Sun, 02 Mar 2025 18:00:00 +0100") +
                                   item("/sono/radio-esperanto-200.mp3", "Sun, 23 Feb 2025 18:00:00 +0100")));
    server.serve("/pola.xml", rss(item("/sono/p-1.mp3", "Fri, 07 Mar 2025 18:00:00 +0100") +
                                  item("/sono/p-2.mp3", "Fri, 07 Mar 2025 09:00:00 +0100")));
    server.serveGenerated("/sono/radio-esperanto-201.mp3", 120'000, true);
    // The file is in the folder before the pass, named with the station's prefix, which is why
    // radio-esperanto-200 is listed with a star and 201 without one.
    w.folder.file("esp-radio-esperanto-200.mp3", 70'000);

    MainWindow window(w.app);
    window.setProgramEnd([] {});
    window.show();
    // The checks follow without any wait, so the whole pass has to finish inside this click.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("listButton")), Qt::LeftButton);

    // The description can be evaluated even when the check holds, so the condition keeps
    // messages[0] from being read on an empty vector.
    QVERIFY2(w.prompter.messages.empty(), w.prompter.messages.empty() ? "" : w.prompter.messages[0].c_str());
    QCOMPARE(shownTexts(w.state.station(9)), (std::vector<std::string>{"radio-esperanto-201", "radio-esperanto-200*"}));
    // Both items fall on 7 March, at 18:00 and at 09:00, so the second one gets a number to tell
    // it from the first.
    QCOMPARE(shownTexts(w.state.station(1)), (std::vector<std::string>{"2025-03-07(Ve)", "2025-03-07(Ve) (2)"}));
    auto* esp = window.findChild<StationList*>(QStringLiteral("stationList_9"));
    QVERIFY(esp->isEnabled());
    // The item's title and date as the feed writes them; the text is the entry's.
    const auto* espItems = esp->findChild<QListWidget*>();
    QCOMPARE(espItems->item(0)->toolTip(), QStringLiteral("Elsendo\nSun, 02 Mar 2025 18:00:00 +0100"));
    QCOMPARE(espItems->item(1)->text(), QStringLiteral("radio-esperanto-200*"));
    // Narrowed, the two entries still read apart: cut in the middle, not at the end.
    const QFontMetrics metrics(espItems->font());
    // The width of nine characters is less than the 18 that both entries share
    // ("radio-esperanto-20"). Cut at the end, both would look the same.
    const int narrow = metrics.horizontalAdvance(QStringLiteral("radio-esp"));
    QCOMPARE(espItems->textElideMode(), Qt::ElideMiddle);
    QVERIFY(metrics.elidedText(espItems->item(0)->text(), espItems->textElideMode(), narrow) !=
            metrics.elidedText(espItems->item(1)->text(), espItems->textElideMode(), narrow));
    QVERIFY(!window.findChild<StationList*>(QStringLiteral("stationList_7"))->isEnabled());

    // Return on an entry downloads the file, stars the entry and opens the saved file, all before
    // the key press returns.
    pressOn(esp, 0, Qt::Key_Return);
    const auto saved = w.folder.path() / "esp-radio-esperanto-201.mp3";
    QCOMPARE(std::filesystem::file_size(saved), std::uintmax_t{120'000});
    QCOMPARE(shownEntry(w.state, 9, 0), std::string("radio-esperanto-201*"));
    QCOMPARE(w.desktop.opened, (std::vector<std::string>{"file:" + saved.string()}));
    QVERIFY(w.prompter.messages.empty());
  }

  void movedFeedsAreToldInOneMessageAfterThePass() {
    test::TestServer server;
    World w("pola=" + server.url("/old/pola.xml") + "\nverda=" + server.url("/old/verda.xml") + "\n");
    server.redirect("/old/pola.xml", "/pola.xml", 301);
    server.redirect("/old/verda.xml", "/verda.xml", 308);
    // The enclosure address is relative. It must be resolved against the address after the
    // redirect, which gives /sono/p.mp3; against the old one it would be /old/sono/p.mp3.
    server.serve("/pola.xml", rss(item("sono/p.mp3", "Fri, 07 Mar 2025 18:00:00 +0100")));
    // In UTC this is 01:30 on 2 March. The entry is expected as 2025-03-01, so the day is taken as
    // the feed writes it.
    server.serve("/verda.xml", rss(item("sono/v.mp3", "Sat, 01 Mar 2025 22:30:00 -0300")));

    MainWindow window(w.app);
    window.setProgramEnd([] {});
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("listButton")), Qt::LeftButton);
    QCOMPARE(w.prompter.messages, (std::vector<std::string>{"pola: " + feedMovedText(server.url("/pola.xml")) +
                                                            "\nverda: " + feedMovedText(server.url("/verda.xml"))}));
    QCOMPARE(w.state.station(1).urlOf(0), server.url("/sono/p.mp3"));
    QCOMPARE(shownTexts(w.state.station(7)), (std::vector<std::string>{"2025-03-01"}));
    // The settings are never rewritten with the new addresses.
    QVERIFY(!w.store.text || w.store.text->find("FEEDS") == std::string::npos);
  }
};

// Supplies a main that creates the application object the widgets need and runs the private slots
// as tests. The moc file is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(FeedStationTest)
#include "feed_station_test.moc"
