// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures from the demo: run by `scripts/demo.sh
// pictures` against the demo site, with the demo's settings, as the
// offscreen platform paints the windows:
//   main-window.png          the main window after a listing, saved marks showing
//   download-in-progress.png a broadcast downloading, with the progress bar
//   file-manager.png         the file manager on the demo download folder
// The program runs as it does for a user, with its real network and disk;
// only what would leave the windows is held back: the desktop's "open" is
// reported, and a message box fails the run (a demo shows none).

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "platform/file_settings_store.h"
#include "platform/locations.h"
#include "platform/path_text.h"
#include "ui/desktop_services.h"
#include "ui/font_stand_ins.h"
#include "ui/main/main_window.h"
#include "ui/splash_window.h"
#include "ui/startup_sequence.h"

namespace {

using namespace zelvarin;

// The station whose newest broadcast is downloaded for the picture.
constexpr StationIndex kDownloadedStation = 7;

struct ReportingPrompter : Prompter {
  void message(const std::string& text) override {
    std::fprintf(stderr, "demo_pictures: a message box would say: %s\n", text.c_str());
    shown = true;
  }
  bool ask(const std::string& text) override {
    message(text);
    return false;
  }
  bool shown = false;
};

struct ReportingDesktop : Desktop {
  void openUrl(const std::string& address) override { std::fprintf(stderr, "opened %s\n", address.c_str()); }
  void openFile(const std::string& path) override { std::fprintf(stderr, "opened %s\n", path.c_str()); }
};

bool save(QWidget& window, const QDir& folder, const char* name) {
  QApplication::processEvents();
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "demo_pictures: cannot write %s\n", qPrintable(path));
  return false;
}

template <typename T>
T* find(QObject& parent, const QString& name) {
  T* child = parent.findChild<T*>(name);
  if (!child) std::fprintf(stderr, "demo_pictures: the window has no %s\n", qPrintable(name));
  return child;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZelVarin"));
  if (argc != 2 || !QDir(QString::fromLocal8Bit(argv[1])).exists()) {
    std::fprintf(stderr, "usage: demo_pictures OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  installFontStandIns();

  FileSettingsStore store(settingsFilePath());
  Settings settings(store);
  SharedState state;
  state.hosts = settings.hosts();
  DesktopServices services;
  ReportingPrompter prompter;
  ReportingDesktop desktop;
  AppContext app{state,   settings, services.network.pages, services.network.transfer,
                 desktop, prompter, services.disk,          services.clock};

  SplashWindow splash;
  const StartedProgram started = runStartup(app, splash, stdPath(ownFolder()), false);
  if (!started.mainWindow) return 1;
  MainWindow& window = *started.mainWindow;
  auto* listButton = find<QPushButton>(window, QStringLiteral("listButton"));
  auto* list = find<QWidget>(window, QStringLiteral("stationList_%1").arg(kDownloadedStation));
  auto* progress = find<QProgressBar>(window, QStringLiteral("progressBar"));
  auto* fileManagerItem = find<QAction>(window, QStringLiteral("fileManagerItem"));
  if (!listButton || !list || !progress || !fileManagerItem) return 1;

  listButton->click();  // returns once the pass has ended
  bool ok = save(window, folder, "main-window.png");

  // Caught half way, while the choice below waits for the download.
  bool caught = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (caught || !progress->isVisible() || progress->value() * 2 < progress->maximum()) return;
    caught = true;
    ok = save(window, folder, "download-in-progress.png") && ok;
  });
  poll.start(20);
  auto* entries = list->findChild<QListWidget*>();
  entries->setFocus();
  entries->setCurrentRow(0);
  QTest::keyClick(entries, Qt::Key_Return);
  poll.stop();
  if (!caught) std::fprintf(stderr, "demo_pictures: the download ended before the picture could be taken\n");

  fileManagerItem->trigger();
  QWidget* fileManager = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String("fileManagerWindow") && top->isVisible()) fileManager = top;
  if (!fileManager) std::fprintf(stderr, "demo_pictures: the file manager did not open\n");
  ok = fileManager && save(*fileManager, folder, "file-manager.png") && ok;
  return ok && caught && !prompter.shown ? 0 : 1;
}
