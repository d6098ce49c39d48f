// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_opener.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include "support/recording_program.h"

using namespace zelvarin;

// The desktop opener with a recording program in place of xdg-open.
class DesktopOpenerTest : public QObject {
  Q_OBJECT

  struct Recorder {
    QString calls() const { return program.calls(); }
    testing::RecordingProgram program;
    // Takes its path from the member above, so `program` has to stay declared first: members are
    // built in declaration order.
    DesktopOpener opener{program.path()};
  };

 private slots:
  void handsTheTextOverAsItsOneArgument_data() {
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << false << QStringLiteral("not an address");
    // A shell given this text would create a file called "made" by substitution, as a second
    // command or by redirection; the last check of the test looks for that file.
    QTest::newRow("shell characters") << false << QStringLiteral("$(touch made); touch made `touch made` | x > made");
    QTest::newRow("query and fragment") << false << QStringLiteral("http://a.test/p?q=%20&r=1#top");
    QTest::newRow("letters beyond ASCII") << false << QStringLiteral("http://a.test/ĉu-ŝi-aŭdas");
    QTest::newRow("file with blanks") << true << QStringLiteral("/home/u/Muziko/ZelVarin/pola-2013 03 01.mp3");
  }
  void handsTheTextOverAsItsOneArgument() {
    QFETCH(bool, file);
    QFETCH(QString, text);
    Recorder r;
    const QString before = QDir::currentPath();
    QDir::setCurrent(r.program.folder());  // where a shell would have made "made"
    if (file)
      r.opener.openFile(text.toStdString());
    else
      r.opener.openUrl(text.toStdString());
    // The program runs as a process of its own, so its record is polled for. It must show one
    // argument with the text unchanged between the brackets: the %20 of the query row stays %20.
    QTRY_COMPARE(r.calls(), QStringLiteral("1 [%1]\n").arg(text));
    QDir::setCurrent(before);
    QVERIFY(!QFile::exists(r.program.folder() + QStringLiteral("/made")));
  }

  // Text the opener would read as an option never reaches it.
  void neverStartsTheOpenerWithAnOption() {
    Recorder r;
    r.opener.openUrl("--version");
    r.opener.openFile("-rf");
    r.opener.openUrl("");
    // An accepted text after the three refused ones gives the wait something to end on; a line
    // recorded for an earlier call would make the exact comparison differ.
    r.opener.openUrl("after");
    QTRY_COMPARE(r.calls(), QStringLiteral("1 [after]\n"));
  }
};

QTEST_MAIN(DesktopOpenerTest)
#include "desktop_opener_test.moc"
