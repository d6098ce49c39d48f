// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the window program and a ten-line Qt Widgets program in turn on a
// private Xvfb server and times each from its start until its main window
// is mapped on the screen, as the X server tells it; then ends it. Prints
// each one's times and the ratio pair by pair. Checks nothing.
//
//   bench_window [PAIRS]   (11 unless given)

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "timed_run.h"

namespace zelvarin::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kAimRatio = 1.5;
constexpr auto kGiveUp = std::chrono::seconds(20);

void endChild(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

// A private X server: Xvfb on a display it chooses itself.
class XServer {
 public:
  XServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = spawnQuietly({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}, fds[1]);
    close(fds[1]);
    std::string number;
    char c = 0;
    pollfd wait{fds[0], POLLIN, 0};
    while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() {
    if (pid_ > 0) endChild(pid_);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Watches the screen's top-level windows being mapped.
class MapWatch {
 public:
  explicit MapWatch(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    ok_ = true;
  }
  ~MapWatch() { xcb_disconnect(connection_); }
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;
  bool ok() const { return ok_; }

  // Waits until a window whose title starts with `title` is mapped; the
  // moment it was told, or nothing after kGiveUp.
  std::optional<Clock::time_point> waitForMapped(const std::string& title, Clock::time_point since) {
    const int fd = xcb_get_file_descriptor(connection_);
    while (Clock::now() - since < kGiveUp) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const auto now = Clock::now();
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        std::free(event);
        if (mapped && titleOf(window).starts_with(title)) return now;
      }
      if (xcb_connection_has_error(connection_)) return std::nullopt;
      pollfd wait{fd, POLLIN, 0};
      poll(&wait, 1, 100);
    }
    return std::nullopt;
  }

 private:
  std::string titleOf(xcb_window_t window) {
    const auto cookie = xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
    if (!reply) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  bool ok_ = false;
};

// Milliseconds from the start of `command` to its window titled `title`
// on the screen; the program is ended then.
std::optional<double> timeToWindow(MapWatch& watch, const std::vector<std::string>& command,
                                   const std::vector<std::string>& env, const std::string& title) {
  const auto start = Clock::now();
  const pid_t pid = spawnQuietly(command, env);
  if (pid < 0) return std::nullopt;
  const auto mapped = watch.waitForMapped(title, start);
  endChild(pid);
  if (!mapped) return std::nullopt;
  return std::chrono::duration<double, std::milli>(*mapped - start).count();
}

int bench(int pairs) {
  const XServer x;
  if (x.display().empty()) {
    std::cerr << "Xvfb did not start (is it installed?)\n";
    return 1;
  }
  MapWatch watch(x.display());
  if (!watch.ok()) {
    std::cerr << "cannot connect to " << x.display() << "\n";
    return 1;
  }
  testing::TempFolder home;
  home.write("config/zelvarin.ini", "[ZELVARIN]\nhozon=" + home.str() + "/saved\n");
  const std::vector<std::string> env = {"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb", "HOME=" + home.str(),
                                        "XDG_CONFIG_HOME=" + home.str() + "/config"};
  Pairs times;
  for (int round = -1; round < pairs; ++round) {  // the first pair warms the caches and is not counted
    std::optional<double> ours, yardstick;
    if (round % 2 == 0) {
      ours = timeToWindow(watch, {ZELVARIN_PATH}, env, "ZelVARIN");
      yardstick = timeToWindow(watch, {TEN_LINE_WINDOW_PATH}, env, "ten lines");
    } else {
      yardstick = timeToWindow(watch, {TEN_LINE_WINDOW_PATH}, env, "ten lines");
      ours = timeToWindow(watch, {ZELVARIN_PATH}, env, "ZelVARIN");
    }
    if (!ours || !yardstick) {
      std::cerr << (ours ? "the ten-line window" : "the main window") << " did not show within 20 s\n";
      return 1;
    }
    if (round >= 0) times.add(*ours, *yardstick);
  }
  std::cout << std::fixed << "main window mapped on Xvfb against a ten-line Qt Widgets window (" << machineText()
            << "), " << pairs << " pairs, min / median / max:\n"
            << "    ms        zelvarin " << spreadText(times.ours(), 1) << "   ten lines "
            << spreadText(times.yardstick(), 1) << "\n"
            << "    ratio     " << spreadText(times.ratio(), 2) << " (aim <= 1.5: median "
            << (times.ratio().median <= kAimRatio ? "met" : "missed") << ")\n";
  return 0;
}

}  // namespace
}  // namespace zelvarin::bench

int main(int argc, char** argv) { return zelvarin::bench::bench(argc > 1 ? std::atoi(argv[1]) : 11); }
