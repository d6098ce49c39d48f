// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace zelvarin {

// Turns the signals that ask a program to stop (SIGINT, SIGTERM, SIGHUP)
// into a call on the event loop, where a download can be stopped and its
// partial file settled. Only those that would end the program are caught:
// one ignored when the program started stays ignored. One per process; the
// default handling comes back when it is destroyed.
class StopSignals {
 public:
  StopSignals(std::initializer_list<int> which, std::function<void(int)> onStop);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The first of the signals that arrived, 0 while none has.
  int received() const;

 private:
  std::vector<int> signals_;  // the signals it caught
  std::function<void(int)> onStop_;
  std::unique_ptr<QSocketNotifier> notifier_;
  int pipe_[2] = {-1, -1};
};

}  // namespace zelvarin
