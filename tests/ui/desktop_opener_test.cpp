#include "ui/desktop_opener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelvarin;

// The desktop opener with a recording program in place of xdg-open: one
// line per start, the argument count, then each argument in brackets.
class DesktopOpenerTest : public QObject {
  Q_OBJECT

  struct Recorder {
    Recorder() {
      QFile script(folder.filePath(QStringLiteral("opener")));
      script.open(QIODevice::WriteOnly);
      script.write(
          "#!/bin/sh\n"
          "line=\"$#\"\n"
          "for a in \"$@\"; do line=\"$line [$a]\"; done\n"
          "printf '%s\\n' \"$line\" >> \"$(dirname \"$0\")/calls\"\n");
      script.close();
      script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString calls() const {
      QFile file(folder.filePath(QStringLiteral("calls")));
      return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QTemporaryDir folder;
    DesktopOpener opener{folder.filePath(QStringLiteral("opener"))};
  };

 private slots:
  void handsTheTextOverAsItsOneArgument_data() {
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << false << QStringLiteral("not an address");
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
    QDir::setCurrent(r.folder.path());  // where a shell would have made "made"
    if (file)
      r.opener.openFile(text.toStdString());
    else
      r.opener.openUrl(text.toStdString());
    QTRY_COMPARE(r.calls(), QStringLiteral("1 [%1]\n").arg(text));
    QDir::setCurrent(before);
    QVERIFY(!QFile::exists(r.folder.filePath(QStringLiteral("made"))));
  }

  // Text the opener would read as an option never reaches it.
  void neverStartsTheOpenerWithAnOption() {
    Recorder r;
    r.opener.openUrl("--version");
    r.opener.openFile("-rf");
    r.opener.openUrl("");
    r.opener.openUrl("after");
    QTRY_COMPARE(r.calls(), QStringLiteral("1 [after]\n"));
  }
};

QTEST_MAIN(DesktopOpenerTest)
#include "desktop_opener_test.moc"
