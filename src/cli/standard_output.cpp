// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli's stdout: a write error kept with its reason, a closed pipe ending the program.

#include "cli/standard_output.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

namespace zelvarin {

namespace {

// Collects what std::cout prints in a fixed buffer and passes it to descriptor 1 when the buffer
// is full, on a flush and at the end. overflow, xsputn, sync and finish all go through writeOut,
// which keeps the first lasting errno in error_; once that is set, nothing more is written. A
// closed pipe ends the process here instead.
[[noreturn]] void endAsByClosedPipe() {
  // An ignored or blocked SIGPIPE would not end the process at raise, so both are undone first.
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  ::sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
  ::raise(SIGPIPE);
  ::_exit(128 + SIGPIPE);  // not reached: SIGPIPE's default ends the process
}

}  // namespace

StandardOutput::StandardOutput() : previous_(std::cout.rdbuf(this)) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutput::~StandardOutput() {
  // Must come before the old streambuf returns, while buffer_ still exists.
  finish();
  std::cout.rdbuf(previous_);
}

int StandardOutput::finish() {
  writeOut();
  return error_;
}

bool StandardOutput::writeOut() {
  const char* next = pbase();
  const char* const end = pptr();
  while (error_ == 0 && next < end) {
    const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(end - next));
    if (written >= 0) {
      // A write may take only a part: 3000 of 5000 bytes leaves 2000 for the next turn.
      next += written;
      continue;
    }
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      // A descriptor some other program made non-blocking: wait until it takes more.
      pollfd out{STDOUT_FILENO, POLLOUT, 0};
      ::poll(&out, 1, -1);
      continue;
    }
    if (error == EPIPE) endAsByClosedPipe();
    error_ = error;
  }
  // Emptied after an error too, which drops the unwritten rest.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!writeOut()) return traits_type::eof();
  // An eof argument asks for a flush alone; returning eof itself would mean failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize StandardOutput::xsputn(const char* text, std::streamsize count) {
  std::streamsize done = 0;
  while (done < count) {
    if (pptr() == epptr() && !writeOut()) return done;
    const std::streamsize room = epptr() - pptr();
    const std::streamsize piece = std::min(room, count - done);
    std::memcpy(pptr(), text + done, static_cast<std::size_t>(piece));
    pbump(static_cast<int>(piece));
    done += piece;
  }
  return done;
}

int StandardOutput::sync() { return writeOut() ? 0 : -1; }

}  // namespace zelvarin
