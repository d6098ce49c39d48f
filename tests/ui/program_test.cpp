// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/locations.h"
#include "platform/single_instance.h"
#include "ui/program.h"

using namespace zelvarin;

// The desktop program's whole run over a home folder of its own, while
// another instance holds the lock.
class ProgramTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("config")));
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("runtime")));
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home_.filePath(QStringLiteral("runtime")).toLocal8Bit());
  }

  // A second start says "plenumanta" while no window of its own is on
  // screen, and ends without showing one.
  void secondStartShowsOnlyPlenumanta() {
    const SingleInstance firstInstance(instanceLockPath());
    QVERIFY(instanceLockPath().startsWith(home_.path()));
    QVERIFY(!firstInstance.anotherInstanceRuns());

    QString message;
    QStringList othersOnScreen;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      message = box->text();
      for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != box && window->isVisible()) othersOnScreen << window->objectName();
      box->accept();
    });
    answer.start();

    QCOMPARE(runProgram(*qApp), 0);
    answer.stop();
    QCOMPARE(message, QStringLiteral("plenumanta"));
    QCOMPARE(othersOnScreen, QStringList{});
    for (const QWidget* window : QApplication::topLevelWidgets()) QVERIFY(!window->isVisible());
  }

  // The settings' problems come in one message once the main window shows,
  // each line after the settings file's full path; then the window closes
  // as ever.
  void settingsProblemsAreToldWithTheFilesPath() {
    QFile ini(home_.filePath(QStringLiteral("config/zelvarin.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[HOST]\npola-site=a.test\n[HOSTS]\nfeed-hub=\n");
    ini.close();

    QString message;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = box->text();
        box->accept();
        return;
      }
      if (message.isEmpty()) return;
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->close();
    });
    answer.start();

    QCOMPARE(runProgram(*qApp), 0);
    answer.stop();
    const QString file = settingsFilePath();
    QCOMPARE(message, file + QStringLiteral(": [HOST] is not a section ZelVarin reads; did you mean [HOSTS]?\n") +
                          file + QStringLiteral(": HOSTS: feed-hub= is empty, ignored"));
    QVERIFY(file.startsWith(home_.path()));
  }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
