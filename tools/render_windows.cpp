// Renders each window to a PNG in the given folder, as the offscreen
// platform paints it: main-window.png (after a listing, with a download
// under way) and splash-window.png.

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

#include "app/app_context.h"
#include "fakes/fake_app.h"
#include "ui/font_stand_ins.h"
#include "ui/main/main_window.h"
#include "ui/splash_window.h"

namespace {

using namespace zelvarin;

// A few entries per station, in the forms the listers give them.
void fillLists(SharedState& state) {
  // Rows are matched to stations by index, so there must be at least kStationCount of them. The
  // empty row keeps its place so that the row after it still reaches the right station.
  const std::vector<std::vector<std::string>> entries{
      {"n-20130301", "c-20130228", "i-20130227", "m-20130226"},
      {"2013-03-01(Ve)*", "2013-02-28(Jx)", "2013-02-27(Me)#", "2013-02-26(Ma)"},
      {"2013-02-25", "2013-02-18*", "2013-02-11"},
      {"boanova-programo-12", "boanova-programo-11"},
      {"2013-02-24(Di)", "2013-02-17(Di)@", "2013-02-10(Di)"},
      {"2013-03-01", "2013-02-28", "2013-02-27"},
      {"retradio-2013-03-01", "retradio-2013-02-28*"},
      {"2013-02-20"},
      {"2013-02-15", "2013-02-01"},
      {"RE-2013-02-27", "RE-2013-02-20"},
      {"aktiva-045", "aktiva-044"},
      {},
      {"cxerizo-07"},
  };
  for (StationIndex k = 0; k < kStationCount; ++k)
    for (const std::string& text : entries[static_cast<std::size_t>(k)])
      state.station(k).addEpisode(text, "http://example.invalid/" + text + ".mp3");
}

bool save(QWidget& window, const QDir& folder, const QString& name) {
  window.show();
  // Handles the events queued by show() before the window is grabbed.
  QApplication::processEvents();
  const QString path = folder.filePath(name);
  // The image format follows from the file name's suffix.
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "render_windows: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication is constructed, since that is when Qt picks its platform plugin.
  // A value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  installFontStandIns();
  // Wrong usage exits with 2; a missing folder or a failed write exits with 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_windows OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    std::fprintf(stderr, "render_windows: no folder %s\n", argv[1]);
    return 1;
  }

  testing::FakeApp world;
  // A fixed day, equal to the newest dates in fillLists, keeps the fake clock independent of the
  // real one.
  world.clock.date = Date{2013, 3, 1};
  SharedState& state = world.state;
  AppContext& app = world.app;
  state.downloadMode = DownloadMode::SavePath;
  state.downloadFolder = "/home/uzanto/Muziko/ZelVarin";

  bool ok = true;
  {
    SplashWindow splash(app, QStringLiteral("/home/uzanto/Muziko/ZelVarin"));
    // save() stands left of && so it runs whatever ok holds, and an earlier failure is still
    // remembered.
    ok = save(splash, folder, QStringLiteral("splash-window.png")) && ok;
  }

  MainWindow window(app);
  fillLists(state);
  // Runs after fillLists because it tests for episodes; a station with an empty row is not
  // enabled.
  for (StationIndex k = 0; k < kStationCount; ++k)
    if (!state.station(k).empty()) window.enableStation(k);
  window.enableUrlBox();
  window.hideListButton();
  window.showMarkButton();
  window.disableListMenu();
  window.selectEntry(1, 1);
  window.setUrlText("http://example.invalid/2013-02-17(Di).mp3");
  window.setStatusText("elsxutanta...");
  // The shifts turn MiB into bytes: 4194304 against 10485760, or 40 percent.
  window.showProgress(4 << 20, 10 << 20);
  ok = save(window, folder, QStringLiteral("main-window.png")) && ok;
  return ok ? 0 : 1;
}
