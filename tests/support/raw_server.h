// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zelvarin::test {

// A loopback server (127.0.0.1, a free port) that answers every request with
// bytes written by hand, status line and headers included: answers that a
// server library would not send, such as a malformed header or a header
// block that comes a line at a time. Each connection gets the whole script,
// then is closed, or held open until the server stops.
class RawServer {
 public:
  struct Piece {
    std::string bytes;
    std::chrono::milliseconds pauseBefore{0};
  };
  enum class End { Close, Hold };

  RawServer(std::vector<Piece> script, End end = End::Close);
  ~RawServer();
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  // "http://127.0.0.1:port" + path.
  std::string url(const std::string& path) const;
  // Requests whose head has arrived so far.
  int requests() const;
  // The script for the requests whose head arrives from now on.
  void setScript(std::vector<Piece> script);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Status line, headers and the blank line that ends them.
std::string answerHead(const std::string& statusLine, const std::vector<std::string>& headers);

// `mebibytes` MiB of zero bytes as a gzip stream of about a thousandth of
// that, made in little time however large it is.
std::string gzipOfZeros(std::uint64_t mebibytes);

}  // namespace zelvarin::test
