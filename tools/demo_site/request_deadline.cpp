// SPDX-License-Identifier: GPL-3.0-or-later
// The demo site's whole-request deadline.

#include "request_deadline.h"

#include <poll.h>

#include <optional>

namespace zelvarin::demo {

namespace {

using Clock = std::chrono::steady_clock;

// When the request this server thread is reading must have arrived; nothing
// on every other thread and once it has arrived.
thread_local std::optional<Clock::time_point> tRequestDue;

class DeadlineQueue final : public httplib::TaskQueue {
 public:
  explicit DeadlineQueue(std::size_t threads) : pool_(threads) {}

  void enqueue(std::function<void()> connection) override {
    pool_.enqueue([connection = std::move(connection)] {
      tRequestDue = Clock::now() + kRequestDeadline;
      connection();
      tRequestDue.reset();
    });
  }
  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
};

}  // namespace

httplib::TaskQueue* deadlineTaskQueue(std::size_t threads) { return new DeadlineQueue(threads); }

void requestArrived() { tRequestDue.reset(); }

}  // namespace zelvarin::demo

// The library waits for every byte of a request with poll(), on the server
// thread that reads it, and treats a wait that times out as the end of the
// connection. This program's own poll() (which the library, linked
// dynamically, calls in place of the C library's) cuts such a wait short at
// the thread's deadline; on every other thread, and for every other wait,
// it is the C library's.
extern "C" int poll(pollfd* fds, nfds_t count, int timeoutMs) {
  using namespace zelvarin::demo;
  if (tRequestDue) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*tRequestDue - Clock::now()).count();
    if (left <= 0) return 0;
    if (timeoutMs < 0 || timeoutMs > left) timeoutMs = static_cast<int>(left);
  }
  if (timeoutMs < 0) return ::ppoll(fds, count, nullptr, nullptr);
  const timespec wait{timeoutMs / 1000, (timeoutMs % 1000) * 1'000'000L};
  return ::ppoll(fds, count, &wait, nullptr);
}
