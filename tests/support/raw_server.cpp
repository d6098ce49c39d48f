// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/raw_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace zelvarin::test {

// Serves hand-written bytes over a plain loopback socket, with a thread for each connection, and
// builds answer heads and gzip bodies for such scripts. The constructor binds and then starts the
// acceptor thread, which hands accepted clients to answer(): it reads up to the blank line, counts
// the request, copies the script and sends its pieces. One mutex guards the script, the request
// count and the stop flag. Pauses and held-open connections wait on the condition variable, so the
// destructor can cut them short.
struct RawServer::State {
  std::vector<Piece> script;
  End end = End::Close;
  int listener = -1;
  std::uint16_t port = 0;
  std::thread acceptor;
  std::vector<std::thread> connections;

  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  int requests = 0;

  // Waits `span` or until the server stops; true when it stops.
  bool waitOrStop(std::chrono::milliseconds span) {
    std::unique_lock lock(mutex);
    return stopped.wait_for(lock, span, [this] { return stopping; });
  }

  void accept() {
    for (;;) {
      // The poll gives up after 20 ms, so the stop flag below is looked at even when no client
      // connects.
      pollfd wanted{listener, POLLIN, 0};
      if (::poll(&wanted, 1, 20) < 0) return;
      {
        std::lock_guard lock(mutex);
        if (stopping) return;
      }
      if (!(wanted.revents & POLLIN)) continue;
      const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      // The vector is touched by the acceptor thread alone until the destructor has joined it, so
      // it needs no lock.
      if (client >= 0) connections.emplace_back([this, client] { answer(client); });
    }
  }

  // Reads the request's head, then sends the script.
  void answer(int client) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
      pollfd wanted{client, POLLIN, 0};
      // A wait of zero milliseconds just reads the stop flag under the lock.
      if (::poll(&wanted, 1, 20) < 0 || waitOrStop(std::chrono::milliseconds(0))) break;
      if (!(wanted.revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      head.append(buffer, static_cast<std::size_t>(n));
    }
    if (head.find("\r\n\r\n") != std::string::npos) {
      // Sending works on a copy: the lock is not held while the socket blocks, and setScript()
      // cannot change an answer halfway.
      std::vector<Piece> answerScript;
      {
        std::lock_guard lock(mutex);
        ++requests;
        answerScript = script;
      }
      bool sent = true;
      for (const Piece& piece : answerScript) {
        if (waitOrStop(piece.pauseBefore)) {
          sent = false;
          break;
        }
        std::size_t done = 0;
        while (done < piece.bytes.size()) {
          // send() may take part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
          // has hung up into an error return; SIGPIPE would end the test program.
          const ssize_t n = ::send(client, piece.bytes.data() + done, piece.bytes.size() - done, MSG_NOSIGNAL);
          if (n <= 0) break;
          done += static_cast<std::size_t>(n);
        }
        if (done < piece.bytes.size()) {
          sent = false;
          break;
        }
      }
      if (sent && end == End::Hold) {
        std::unique_lock lock(mutex);
        stopped.wait(lock, [this] { return stopping; });
      }
    }
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
  }
};

void RawServer::setScript(std::vector<Piece> script) {
  std::lock_guard lock(state_->mutex);
  state_->script = std::move(script);
}

RawServer::RawServer(std::vector<Piece> script, End end) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.script = std::move(script);
  // Set before the acceptor thread exists, which is why answer() may read it without the lock.
  s.end = end;
  s.listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The address still has port 0 here, so bind() lets the system pick a free port and
  // getsockname() reads back which one it was.
  if (s.listener < 0 || ::bind(s.listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(s.listener, 64) != 0 || ::getsockname(s.listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("RawServer: cannot listen on 127.0.0.1");
  s.port = ntohs(address.sin_port);
  s.acceptor = std::thread([&s] { s.accept(); });
}

RawServer::~RawServer() {
  {
    // The flag changes under the lock, so a thread between testing it and going to sleep cannot
    // miss the wake-up that follows.
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->stopped.notify_all();
  // The acceptor goes first: once it has ended, no connection thread can be added while the loop
  // joins them.
  state_->acceptor.join();
  for (std::thread& connection : state_->connections) connection.join();
  ::close(state_->listener);
}

std::string RawServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int RawServer::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

std::string answerHead(const std::string& statusLine, const std::vector<std::string>& headers) {
  std::string head = statusLine + "\r\n";
  for (const std::string& header : headers) head += header + "\r\n";
  return head + "\r\n";
}

std::string gzipOfZeros(std::uint64_t mebibytes) {
  constexpr std::size_t kMiB = 1024 * 1024;
  const std::string zeros(kMiB, '\0');
  z_stream stream{};
  // The 15 is the largest window; adding 16 makes zlib write a gzip header in place of its own.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzipOfZeros: no deflate");
  // After a full flush the compressor starts afresh, so every further
  // mebibyte of zeros comes out as the same bytes: compressed once, copied.
  const auto compressed = [&] {
    std::string out(2 * kMiB, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FULL_FLUSH);
    out.resize(out.size() - stream.avail_out);
    return out;
  };
  std::string gzip = compressed();  // with the gzip header
  // Made by a second call because the first result begins with the gzip header, which must not be
  // repeated. For 3 MiB the loop below appends this piece twice.
  const std::string again = mebibytes > 1 ? compressed() : std::string();
  deflateEnd(&stream);
  for (std::uint64_t i = 2; i <= mebibytes; ++i) gzip += again;
  gzip += std::string("\x01\x00\x00\xff\xff", 5);  // the last block: empty and stored
  const uLong block = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
  uLong crc = 0;
  // Joins the checksums of the single mebibytes by arithmetic, without running over the zeros
  // again.
  for (std::uint64_t i = 0; i < mebibytes; ++i) crc = crc32_combine(crc, block, static_cast<z_off_t>(kMiB));
  const std::uint64_t size = mebibytes * kMiB;
  // The gzip trailer: checksum, then size, each as four bytes with the lowest first. 3 MiB is
  // 0x00300000 and gives 00 00 30 00; a size of 4 GiB or more keeps its low 32 bits, as the format
  // asks.
  for (const std::uint64_t word : {static_cast<std::uint64_t>(crc), size})
    for (int byte = 0; byte < 4; ++byte) gzip += static_cast<char>((word >> (8 * byte)) & 0xff);
  return gzip;
}

}  // namespace zelvarin::test
