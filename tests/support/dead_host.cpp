// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dead_host.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace zelvarin::test {
namespace {

// Opens a loopback port whose connections get no further than its queue, because nothing accepts
// them. The constructor binds and listens; for NeverAccepts it also connects once to itself, which
// uses up the queue. Both sockets stay open until the destructor closes them, and hostPort and url
// give tests the address to connect to.
sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

}  // namespace

DeadHost::DeadHost(Kind kind) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  // A queue of 0 holds one connection that nobody accepts; a connection
  // beyond it has its handshake dropped, and its client keeps trying.
  const int queue = kind == Kind::NeverAccepts ? 0 : 128;
  // Binding to port 0 lets the system choose a free port; getsockname then writes it into address,
  // so it has to follow bind.
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, queue) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("DeadHost: cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  // The system completes the handshake of a queued connection by itself, so a client gets through
  // without an accept.
  if (kind == Kind::NeverAnswers) return;
  filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in target = loopback(port_);
  if (filler_ < 0 || ::connect(filler_, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
    throw std::runtime_error("DeadHost: cannot fill the queue");
}

DeadHost::~DeadHost() {
  if (filler_ >= 0) ::close(filler_);
  if (listener_ >= 0) ::close(listener_);
}

std::string DeadHost::hostPort() const { return "127.0.0.1:" + std::to_string(port_); }

std::string DeadHost::url(const std::string& path) const { return "http://" + hostPort() + path; }

}  // namespace zelvarin::test
