// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that ask the program to stop, delivered on the event loop.

#include "platform/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <QSocketNotifier>

namespace zelvarin {

namespace {
// A signal handler can reach nothing but these: where to write the signal
// for the event loop, and the first one that came.
std::atomic<int> gWakeFd{-1};
std::atomic<int> gFirstSignal{0};

extern "C" void onSignal(int signal) {
  int none = 0;
  gFirstSignal.compare_exchange_strong(none, signal);
  const unsigned char byte = static_cast<unsigned char>(signal);
  const int saved = errno;
  // A full pipe already holds a wake-up: losing this byte loses nothing.
  if (const int fd = gWakeFd.load(); fd >= 0 && ::write(fd, &byte, 1) < 0) errno = saved;
  errno = saved;
}
}  // namespace

StopSignals::StopSignals(std::initializer_list<int> which, std::function<void(int)> onStop)
    : onStop_(std::move(onStop)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  gFirstSignal = 0;
  gWakeFd = pipe_[1];
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
    unsigned char byte = 0;
    while (::read(pipe_[0], &byte, 1) == 1) onStop_(byte);
  });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : which) {
    // A signal ignored when the program started (nohup, a background job
    // of a shell without job control) would not have ended it: it stays
    // ignored.
    struct sigaction before {};
    if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    if (::sigaction(s, &action, nullptr) == 0) signals_.push_back(s);
  }
}

StopSignals::~StopSignals() {
  for (int s : signals_) std::signal(s, SIG_DFL);
  gWakeFd = -1;
  notifier_.reset();
  for (int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

int StopSignals::received() const { return gFirstSignal.load(); }

}  // namespace zelvarin
