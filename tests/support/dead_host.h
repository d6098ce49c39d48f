// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace zelvarin::test {

// A port on 127.0.0.1 where no server answers, for tests of time limits.
// NeverAccepts: a connection never gets through (the port's queue is full,
// so its handshake goes unanswered). NeverAnswers: a connection gets
// through, and its request is never read.
class DeadHost {
 public:
  enum class Kind { NeverAccepts, NeverAnswers };

  explicit DeadHost(Kind kind);
  ~DeadHost();
  DeadHost(const DeadHost&) = delete;
  DeadHost& operator=(const DeadHost&) = delete;

  // "127.0.0.1:port", the form a HOSTS override takes.
  std::string hostPort() const;
  // "http://127.0.0.1:port" + path.
  std::string url(const std::string& path) const;

 private:
  int listener_ = -1;
  int filler_ = -1;  // NeverAccepts: the one connection the queue holds
  std::uint16_t port_ = 0;
};

}  // namespace zelvarin::test
