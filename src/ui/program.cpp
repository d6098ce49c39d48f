#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QNetworkAccessManager>

#include "app/app_context.h"
#include "listening/partial_files.h"
#include "platform/file_settings_store.h"
#include "platform/locations.h"
#include "platform/network_page_source.h"
#include "platform/network_transfer.h"
#include "platform/single_instance.h"
#include "platform/storage_disk.h"
#include "platform/system_clock.h"
#include "ui/desktop_opener.h"
#include "ui/main/main_window.h"
#include "ui/message_prompter.h"
#include "ui/splash_window.h"

namespace zelvarin {

int runProgram(QApplication& application) {
  const SingleInstance instance(instanceLockPath());

  FileSettingsStore store(settingsFilePath());
  Settings settings(store);
  SharedState state;
  state.hosts = settings.hosts();

  QNetworkAccessManager network;
  NetworkPageSource pages(network);
  NetworkTransfer transfer(network);
  DesktopOpener desktop;
  MessagePrompter prompter;
  StorageDisk disk;
  SystemClock clock;
  AppContext app{state, settings, pages, transfer, desktop, prompter, disk, clock};

  SplashWindow splash(app, ownFolder());
  splash.show();
  if (!splash.Form_Load(!instance.acquired())) return 0;
  prompter.setParent(splash.mainWindow());

  // Downloads a crash cut short are never mistaken for broadcasts.
  removeStalePartials(state.downloadFolder);
  removeStalePartials(QDir::currentPath().toStdString());

  return application.exec();
}

}  // namespace zelvarin
