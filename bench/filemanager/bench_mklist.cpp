// Times the file manager's list rebuild (mklist) over a folder of 20,000
// files, half of them MP3: first the folder scan and sort alone, then the
// whole rebuild in the window, file list and label included.

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "managing/mp3_files.h"
#include "platform/file_settings_store.h"
#include "ui/desktop_services.h"
#include "ui/filemanager/file_manager_window.h"
#include "ui/main/main_window.h"

namespace {

namespace fs = std::filesystem;
using namespace zelvarin;

constexpr int kFiles = 20000;
constexpr int kRuns = 25;
// Compared with the median alone; a miss changes the printed word, not the exit status.
constexpr double kGoalMs = 100;

// Half MP3 files (in the three spellings the list accepts), half others,
// with modification times spread over a year.
void fillFolder(const fs::path& folder) {
  // The fixed seed repeats the same ages on each run of the same build.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> minutes(0, 365 * 24 * 60);
  const auto now = fs::file_time_type::clock::now();
  const char* const mp3Endings[] = {".mp3", ".MP3", ".mpga"};
  const char* const otherEndings[] = {".txt", ".mp4", ".mp3.part"};
  for (int i = 0; i < kFiles; ++i) {
    const bool mp3 = i % 2 == 0;
    // Even numbers become MP3 files and odd ones the rest, while i / 2 % 3 steps through the
    // endings pair by pair: 0 to 5 give .mp3, .txt, .MP3, .mp4, .mpga and .mp3.part. Counting from
    // 100000 keeps the numbers equally long.
    const fs::path p = folder / ("pola-" + std::to_string(100000 + i) + (mp3 ? mp3Endings : otherEndings)[i / 2 % 3]);
    std::ofstream(p) << 'x';
    // The temporary stream above has closed the file by now; a write after this call would bring
    // the time back to the present.
    fs::last_write_time(p, now - std::chrono::minutes(minutes(random)));
  }
}

struct Figures {
  double median = 0;
  double worst = 0;
};

Figures time(const std::function<void()>& work) {
  std::vector<double> ms;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Sorting puts the median in the middle and the slowest run last: with 25 runs, index 12 is the
  // 13th value. kRuns must stay above zero.
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

void report(const char* what, const Figures& f) {
  std::printf("%-44s median %7.2f ms  worst %7.2f ms  (%s %.0f ms)\n", what, f.median, f.worst,
              f.median <= kGoalMs ? "within" : "OVER", kGoalMs);
}

}  // namespace

int main(int argc, char** argv) {
  // QApplication picks its platform plugin when it is built, so the variable has to be set before
  // that; a value from the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    std::fprintf(stderr, "cannot make a temporary folder: %s\n", qPrintable(scratch.errorString()));
    return 1;
  }
  const fs::path folder = fs::path(scratch.path().toStdString()) / "Radio";
  fs::create_directories(folder);
  fillFolder(folder);
  std::printf("folder of %d files, %zu of them MP3\n", kFiles, listMp3Files(folder.string(), Mp3Order::ByName).size());

  // Each timed scan overwrites this, so the exit status checks the last one, by name.
  std::size_t listed = 0;
  report("scan and sort, newest first", time([&] { listed = listMp3Files(folder.string(), Mp3Order::Newest).size(); }));
  report("scan and sort, by name", time([&] { listed = listMp3Files(folder.string(), Mp3Order::ByName).size(); }));

  // The settings file lies in the scratch folder, apart from the user's own. The windows are built
  // on these objects, which are declared first so that they outlive them.
  FileSettingsStore store(scratch.filePath(QStringLiteral("zelvarin.ini")));
  Settings settings(store);
  SharedState state;
  state.downloadFolder = folder.string();
  DesktopServices services;
  AppContext app = services.contextFor(state, settings);

  MainWindow mainWindow(app);
  FileManagerWindow window(app, &mainWindow, mainWindow, scratch.path().toStdString());
  window.show();
  report("mklist in the window, newest first", time([&] { window.mklist(); }));
  return listed == kFiles / 2 ? 0 : 1;
}
