// SPDX-License-Identifier: GPL-3.0-or-later
// The two windows as a user has them after a listing, for the screen-reader
// check: the main window with three filled station lists, each with a chosen
// entry, the focus in Radio Vatikana's list, and the file manager open
// beside it on a folder of two broadcasts. Runs until it is stopped.

#include <QApplication>

#include "app/app_context.h"
#include "fakes/fake_app.h"
#include "support/entries.h"
#include "ui/filemanager/file_manager_window.h"
#include "ui/main/main_window.h"
#include "ui/main/station_list.h"

using namespace zelvarin;
using namespace zelvarin::testing;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvarin-atspi-host"));

  TempFolder radio;
  radio.write("vatikana-2013-02-14.mp3", "mp3");
  radio.write("vatikana-2013-02-24.mp3", "mp3");
  FakeApp world;
  world.disk.volumeList = {{radio.str(), "test"}};
  world.state.downloadFolder = radio.str();

  MainWindow main(world.app);
  for (const StationIndex k : std::initializer_list<StationIndex>{1, 4, 5}) {
    addShown(world.state, k, "2013-02-2" + std::to_string(k), "http://r.test/a.mp3");
    addShown(world.state, k, "2013-02-1" + std::to_string(k), "http://r.test/b.mp3");
    main.stationFilled(k);
    main.selectEntry(k, 1);
  }
  FileManagerWindow manager(world.app, &main, main, radio.str());
  manager.show();
  main.show();
  main.activateWindow();
  main.findChild<StationList*>(QStringLiteral("stationList_4"))->setFocus(Qt::OtherFocusReason);
  return QApplication::exec();
}
