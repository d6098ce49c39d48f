// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <streambuf>

namespace zelvarin {

// std::cout for the commands, written to descriptor 1 through a buffer of
// its own while this lives, so that the reason of a failed write is kept
// the moment the write fails (later calls would overwrite errno).
//
// A closed pipe ends the program as SIGPIPE does by default, quietly and
// with the status 141 a shell shows, as `ls | head -1` ends: Qt ignores
// SIGPIPE for its sockets, so the write itself only fails with EPIPE.
// Any other failure is kept for error() and the rest of the output is
// dropped.
class StandardOutput final : public std::streambuf {
 public:
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Writes out what is buffered; the errno of the first failed write, 0
  // while none failed.
  int finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool writeOut();

  std::array<char, 16 * 1024> buffer_{};
  std::streambuf* previous_;
  int error_ = 0;
};

}  // namespace zelvarin
