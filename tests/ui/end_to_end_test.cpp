// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "fakes/fakes.h"
#include "support/entries.h"
#include "support/networked_app.h"
#include "support/station_list_keys.h"
#include "support/test_server.h"
#include "ui/main/main_window.h"
#include "ui/main/station_list.h"

using namespace zelvarin;
using namespace zelvarin::testing;

// The main window over the real network code, a real disk and a loopback
// broadcaster: list, choose, queue and download as a user does.
class EndToEndTest : public QObject {
  Q_OBJECT

  struct World : NetworkedApp {
    World() {
      // Every station's host is the same loopback server, so the path alone decides which station
      // a request belongs to. A path without a route gives 404, which is how a test leaves a
      // station empty.
      for (const auto& info : hostKeyTable()) state.hosts.set(info.key, server.hostPort());
    }

    std::string feedLink(const std::string& file) const { return server.url("/~r/retradio/~5/" + file); }

    // As a member it is built before the constructor body runs, so its port is known when the host
    // overrides are set.
    test::TestServer server;
  };

  // Finds a descendant by type and object name. The result is null when either differs, and the
  // callers use it unchecked, so a renamed widget shows up as a crash rather than as a failed
  // comparison.
  template <typename T>
  static T* child(QWidget& w, const QString& name) {
    return w.findChild<T*>(name);
  }

 private slots:
  void listChooseQueueAndDownload() {
    World w;
    // Three episodes, newest first, so rows 0, 1 and 2 of the station's list are 1 March, 28
    // February and 27 February.
    const std::string feed = "<item><enclosure url=\"" + w.feedLink("a/01-03-2013.mp3") +
                             "\"/></item><item><enclosure url=\"" + w.feedLink("b/28-02-2013.mp3") +
                             "\"/></item><item><enclosure url=\"" + w.feedLink("c/27-02-2013.mp3") + "\"/></item>";
    w.server.serve("/retradio", feed);
    w.server.serve("/~r/retradio/~5/a/01-03-2013.mp3", std::string(60'000, 'a'));
    // Sent chunked, without a Content-Length, so the queued download has to finish without knowing
    // the size in advance. The three sizes differ, which lets the checks below tell the files
    // apart.
    w.server.serveGenerated("/~r/retradio/~5/b/28-02-2013.mp3", 200'000, false);
    w.server.serve("/~r/retradio/~5/c/27-02-2013.mp3", "<html>gone</html>", 404);
    w.folder.file("pola-2013-02-27.mp3", 70'000);  // saved before: marked, and kept

    MainWindow window(w.app);
    window.setProgramEnd([] {});
    window.show();
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("listButton")), Qt::LeftButton);

    auto* pola = child<StationList>(window, QStringLiteral("stationList_1"));
    QVERIFY(w.prompter.messages.empty());
    // Nothing polls here: the test relies on the whole listing pass being over when the click
    // returns. The link's 01-03-2013 becomes 2013-03-01 with its weekday, and the third entry has
    // its * because its file was put in the folder beforehand.
    QCOMPARE(shownTexts(w.state.station(1)),
             (std::vector<std::string>{"2013-03-01(Ve)", "2013-02-28(Jx)", "2013-02-27(Me)*"}));
    QVERIFY(pola->isEnabled());
    QVERIFY(child<QPushButton>(window, QStringLiteral("listButton"))->isHidden());
    QVERIFY(!child<QPushButton>(window, QStringLiteral("markButton"))->isHidden());

    pressOn(pola, 1, Qt::Key_S);  // queue 2013-02-28
    QCOMPARE(shownEntry(w.state, 1, 1), std::string("2013-02-28(Jx)#"));
    // The key press returns after both downloads are done, since the checks that follow do not
    // wait either.
    pressOn(pola, 0, Qt::Key_Return);  // download 2013-03-01 and play it, then the queue

    const auto saved = w.folder.path() / "pola-2013-03-01.mp3";
    const auto queued = w.folder.path() / "pola-2013-02-28.mp3";
    // The queued entry went from "#" to "*": its queue mark is taken off once its file is saved.
    QCOMPARE(shownTexts(w.state.station(1)),
             (std::vector<std::string>{"2013-03-01(Ve)*", "2013-02-28(Jx)*", "2013-02-27(Me)*"}));
    QCOMPARE(std::filesystem::file_size(saved), std::uintmax_t{60'000});
    QCOMPARE(std::filesystem::file_size(queued), std::uintmax_t{200'000});
    // One opening for two downloads: the chosen file is played, the queued one is just saved.
    QCOMPARE(w.desktop.opened, (std::vector<std::string>{"file:" + saved.string()}));
    QVERIFY(child<QLabel>(window, QStringLiteral("statusLabel"))->text().isEmpty());
    QVERIFY(child<QProgressBar>(window, QStringLiteral("progressBar"))->isHidden());

    // A saved entry opens its file; nothing is fetched again.
    pressOn(pola, 2, Qt::Key_Return);
    QCOMPARE(w.desktop.opened.back(), "file:" + (w.folder.path() / "pola-2013-02-27.mp3").string());
    QCOMPARE(w.server.hits("/~r/retradio/~5/c/27-02-2013.mp3"), 0);

    // Each name with the suffix adds 1, so 0 means that no unfinished file stays beside the saved
    // ones.
    int leftovers = 0;
    for (const auto& e : std::filesystem::directory_iterator(w.folder.path()))
      leftovers += e.path().string().ends_with(".zelvarin-part");
    QCOMPARE(leftovers, 0);
  }

  // Polish Radio's feed is down, so its list stays empty: the file manager
  // still takes the mark off the entry whose file it deletes, and choosing
  // that entry downloads it again instead of opening a missing file.
  void deletedFileLosesItsMarkWithPolishRadioEmpty() {
    World w;
    const std::string broadcast = "/sono/2013-02-25-elsendo.mp3";
    w.server.serve("/3ZZZradio/", "<a href=\"" + w.server.url(broadcast) + "\">audu</a>");
    w.server.serve(broadcast, std::string(60'000, 'z'));
    // 70'000 bytes here against 60'000 on the server: the size at the end tells a fresh download
    // from this old file.
    w.folder.file("3zzz-2013-02-25.mp3", 70'000);
    MainWindow window(w.app);
    window.setProgramEnd([] {});
    window.setOwnFolder(w.folder.str());
    window.show();
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("listButton")), Qt::LeftButton);
    QCOMPARE(w.state.station(1).size(), 0);
    auto* zzz = child<StationList>(window, QStringLiteral("stationList_2"));
    QCOMPARE(zzz->itemText(0), QStringLiteral("2013-02-25*"));

    window.findChild<QAction*>(QStringLiteral("fileManagerItem"))->trigger();
    QWidget* manager = nullptr;
    // The file manager is a window of its own, so it is looked for among the application's
    // top-level widgets, and a hidden one of the same name does not count.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QStringLiteral("fileManagerWindow") && top->isVisible()) manager = top;
    QVERIFY(manager);
    auto* files = manager->findChild<QListWidget*>(QStringLiteral("fileList"));
    const auto found = files->findItems(QStringLiteral("3zzz-2013-02-25.mp3"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    files->setCurrentItem(found[0]);
    manager->findChild<QAction*>(QStringLiteral("deleteItem"))->trigger();
    QVERIFY(!std::filesystem::exists(w.folder.path() / "3zzz-2013-02-25.mp3"));
    QCOMPARE(zzz->itemText(0), QStringLiteral("2013-02-25"));
    manager->close();
    QVERIFY(window.isVisible());

    pressOn(zzz, 0, Qt::Key_Return);
    // The one request for the broadcast came from this key press; listing had fetched just the
    // page that links to it.
    QCOMPARE(w.server.hits(broadcast), 1);
    QCOMPARE(std::filesystem::file_size(w.folder.path() / "3zzz-2013-02-25.mp3"), std::uintmax_t{60'000});
    QCOMPARE(zzz->itemText(0), QStringLiteral("2013-02-25*"));
  }

  void failedDownloadSaysWhyAndLeavesTheEntryUnmarked() {
    World w;
    w.server.serve("/retradio", "<enclosure url=\"" + w.feedLink("c/27-02-2013.mp3") + "\"/>");
    w.server.serve("/~r/retradio/~5/c/27-02-2013.mp3", "<html>gone</html>", 404);
    MainWindow window(w.app);
    window.setProgramEnd([] {});
    window.show();
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("listButton")), Qt::LeftButton);
    pressOn(child<StationList>(window, QStringLiteral("stationList_1")), 0, Qt::Key_Return);
    QCOMPARE(w.prompter.messages.size(), std::size_t{1});
    // The user has to learn the HTTP status, so the message is searched for the number and not
    // compared as a whole.
    QVERIFY2(w.prompter.messages[0].find("404") != std::string::npos, w.prompter.messages[0].c_str());
    QCOMPARE(shownEntry(w.state, 1, 0), std::string("2013-02-27(Me)"));
    // The 404 carried a body, and that error page must not end up under the broadcast's file name.
    QVERIFY(!std::filesystem::exists(w.folder.path() / "pola-2013-02-27.mp3"));
    QVERIFY(w.desktop.opened.empty());
    QCOMPARE(w.state.downloadState, DownloadState::Idle);
  }
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
