// SPDX-License-Identifier: GPL-3.0-or-later
// A whole-request deadline for the site's servers. The HTTP library's read
// timeout bounds each read alone, so a client that sends its request a byte
// at a time holds a server thread for as long as it likes, and a few such
// clients make a host of four threads answer nobody.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace zelvarin::demo {

// How long a connection may take to send its whole request, from the moment
// a server thread takes it up: far beyond what any real client needs.
inline constexpr std::chrono::seconds kRequestDeadline{5};

// A host's task queue: `threads` server threads, each reading its
// connection's request under kRequestDeadline. A wait for more of the
// request that would end past it ends at it as timed out, and the library
// closes the connection.
httplib::TaskQueue* deadlineTaskQueue(std::size_t threads);

// Called on the server thread once the request has been read, before the
// answer goes out: the answer, however slow, is not held to the deadline.
void requestArrived();

}  // namespace zelvarin::demo
