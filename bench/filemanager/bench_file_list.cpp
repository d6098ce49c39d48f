// SPDX-License-Identifier: GPL-3.0-or-later
// Times the file manager's list rebuild (ListedFolder::readFiles and
// FileManagerWindow::refreshFileList) over a folder of 200,000 files, half
// of them MP3, beside `ls -t *.mp3` on the same folder: the core's rebuild
// alone in both orders, then, in alternating pairs, the yardstick against
// the rebuild in this process and against mp3_list (the same rebuild as a
// whole process that prints the list), and last the whole rebuild in the
// window, file list and label included.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "file_manager/listed_folder.h"
#include "platform/file_settings_store.h"
#include "ui/desktop_services.h"
#include "ui/filemanager/file_manager_window.h"
#include "ui/main/main_window.h"

namespace {

namespace fs = std::filesystem;
using namespace zelvarin;

constexpr int kFiles = 200000;
constexpr int kRuns = 11;
constexpr double kAimRatio = 0.5;

// Half MP3 files (in the three spellings the list accepts), half others,
// with modification times spread over a year. `ls -t *.mp3` takes the third
// spelled ".mp3": a glob of all hundred thousand would not fit one command
// line.
bool fillFolder(const fs::path& folder) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> minutes(0, 365 * 24 * 60);
  const std::time_t now = std::time(nullptr);
  const char* const mp3Endings[] = {".mp3", ".MP3", ".mpga"};
  const char* const otherEndings[] = {".txt", ".mp4", ".mp3.part"};
  for (int i = 0; i < kFiles; ++i) {
    const bool mp3 = i % 2 == 0;
    const std::string name = "pola-" + std::to_string(100000 + i) + (mp3 ? mp3Endings : otherEndings)[i / 2 % 3];
    const int fd = ::open((folder / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const timespec modified{now - std::time_t{60} * minutes(random), 0};
    const timespec times[2] = {modified, modified};
    const bool ok = ::write(fd, "x", 1) == 1 && ::futimens(fd, times) == 0;
    if (::close(fd) != 0 || !ok) return false;
  }
  return true;
}

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double medianOf(const std::function<void()>& work) {
  std::vector<double> ms;
  for (int run = 0; run < kRuns; ++run) ms.push_back(millisecondsOf(work));
  return median(ms);
}

// Runs `command` through the shell; false when it did not exit with 0.
bool shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// A and the yardstick B in turn, A B A B ..., the ratio taken pair by pair.
struct SideBySide {
  double a = 0, b = 0, ratio = 0;
  bool ok = true;
};

SideBySide sideBySide(const std::function<bool()>& a, const std::function<bool()>& b) {
  std::vector<double> as, bs, ratios;
  SideBySide out;
  for (int run = 0; run < kRuns; ++run) {
    const double ta = millisecondsOf([&] { out.ok = a() && out.ok; });
    const double tb = millisecondsOf([&] { out.ok = b() && out.ok; });
    as.push_back(ta);
    bs.push_back(tb);
    ratios.push_back(ta / tb);
  }
  out.a = median(as);
  out.b = median(bs);
  out.ratio = median(ratios);
  return out;
}

void reportPair(const char* what, const SideBySide& s) {
  std::printf("%-44s median %7.1f ms  ls -t %7.1f ms  ratio %.2f  (%s %.2f)\n", what, s.a, s.b, s.ratio,
              s.ratio <= kAimRatio ? "within" : "OVER", kAimRatio);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    std::fprintf(stderr, "cannot make a temporary folder: %s\n", qPrintable(scratch.errorString()));
    return 1;
  }
  const fs::path folder = fs::path(scratch.path().toStdString()) / "Radio";
  fs::create_directories(folder);
  if (!fillFolder(folder)) {
    std::perror("cannot fill the folder");
    return 1;
  }

  ListedFolder listed;
  listed.setFolder(folder.string());
  (void)listed.readFiles(Mp3Order::Newest);
  const std::size_t listedCount = listed.files().size();
  std::printf("folder of %d files, %zu of them MP3\n", kFiles, listedCount);

  std::printf("%-44s median %7.1f ms\n", "readFiles in the core, newest first",
              medianOf([&] { (void)listed.readFiles(Mp3Order::Newest); }));
  std::printf("%-44s median %7.1f ms\n", "readFiles in the core, by name",
              medianOf([&] { (void)listed.readFiles(Mp3Order::ByName); }));

  const std::string quoted = "'" + folder.string() + "'";
  const auto ls = [&] { return shell("cd " + quoted + " && exec ls -t *.mp3 >/dev/null"); };
  const SideBySide inProcess = sideBySide(
      [&] {
        (void)listed.readFiles(Mp3Order::Newest);
        return listed.files().size() == listedCount;
      },
      ls);
  reportPair("readFiles in the core, beside ls -t *.mp3", inProcess);
  const SideBySide wholeProcess =
      sideBySide([&] { return shell("exec " MP3_LIST_PATH " " + quoted + " >/dev/null"); }, ls);
  reportPair("mp3_list as a process, beside ls -t *.mp3", wholeProcess);

  FileSettingsStore store(scratch.filePath(QStringLiteral("zelvarin.ini")));
  Settings settings(store);
  SharedState state;
  state.downloadFolder = folder.string();
  DesktopServices services;
  AppContext app = services.contextFor(state, settings);

  MainWindow mainWindow(app);
  FileManagerWindow window(app, &mainWindow, mainWindow, scratch.path().toStdString());
  window.show();
  std::printf("%-44s median %7.1f ms\n", "refreshFileList in the window, newest first",
              medianOf([&] { window.refreshFileList(); }));
  const bool ok = listedCount == kFiles / 2 && inProcess.ok && wholeProcess.ok;
  if (!ok) std::fprintf(stderr, "a run failed or listed the wrong files\n");
  return ok ? 0 : 1;
}
