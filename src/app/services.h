// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/result.h"
#include "text/dates.h"

namespace zelvarin {

// What the core asks of the desktop and the network. Each has a Qt
// implementation in platform/ and a scripted fake in the tests.

// A page as its source fetched it.
struct Page {
  std::string body;  // the page's bytes, whatever the HTTP status
  // Where the body came from, after the redirects followed; "" when the
  // source does not tell (the asked address, then).
  std::string address{};
  // The page's new address when it has moved for good: the target of the
  // permanent redirects (301, 308) that it answered with, in a row from the
  // first; "" when it did not move, or moved only for now.
  std::string movedTo{};
  // The HTTP status of the answer the body came from, after the redirects
  // followed, and its reason phrase; 0 when the source does not tell.
  int status = 0;
  std::string reason{};
};

class PageSource {
 public:
  virtual ~PageSource() = default;
  // GET `url` and wait for the page (the window keeps handling input), or a
  // failure that says what went wrong.
  virtual Result<Page> fetch(const std::string& url) = 0;
  // Starts fetching these pages now; a later fetch() of one of them takes
  // the result of its request. Sources that cannot work ahead ignore it.
  virtual void prefetch(const std::vector<std::string>& /*urls*/) {}
  // Forgets the prefetched pages no fetch() has taken (their requests are
  // abandoned), so that a later pass asks the servers again.
  virtual void discardPrefetched() {}
  // Between these two, no page's time limit runs: a message of the pass is
  // open, and the time its reader takes is not the host's. Calls nest.
  virtual void stopClocks() {}
  virtual void restartClocks() {}
  // Abandons every request still open; this and every later fetch() fails
  // at once.
  virtual void cancelAll() {}
  // True once cancelAll() has run: a failed fetch since is nothing to tell
  // the user.
  virtual bool cancelled() const { return false; }
};

struct TransferOutcome {
  enum class Status {
    Done,       // the whole body is in the sink
    Failed,     // the transfer failed, or the sink refused: `error` says what
    Cancelled,  // cancel() abandoned it
  };
  Status status = Status::Failed;
  std::string error;       // what failed, for the user, when Failed
  std::int64_t bytes = 0;  // bytes of this answer's body handed to the sink
};

// What an answer's headers said, before any of its body.
struct BodyStart {
  std::int64_t offset = 0;  // where the body's first byte belongs in the file: 0 starts it over
  std::int64_t total = -1;  // the whole file's length, -1 when the server gave none
  std::string validator;    // the answer's strong ETag, else its Last-Modified, else ""
};

// Where a download's body goes. Called on the thread that called download().
class DownloadSink {
 public:
  virtual ~DownloadSink() = default;
  // The answer is a success and its body follows. A failure fails the
  // download with its text before any of the body is read.
  virtual Result<> begin(const BodyStart& start) = 0;
  // The next bytes of the body. A failure fails the download with its text.
  virtual Result<> write(const char* data, std::size_t size) = 0;
};

// A download that receives nothing for this long has failed.
inline constexpr int kDownloadIdleSeconds = 600;

struct TransferRequest {
  // (bytes of the whole file so far, its total length or -1 when unknown)
  using Progress = std::function<void(std::int64_t, std::int64_t)>;

  std::string url;               // http or https only
  DownloadSink* sink = nullptr;  // receives the body
  // Resuming: the bytes already held, the validator they came with and the
  // whole file's length then (-1 when unknown). The server is asked for the
  // rest only if the file is unchanged; an answer that does not continue
  // exactly at `resumeFrom` starts the file over with a whole body.
  std::int64_t resumeFrom = 0;
  std::string validator;
  std::int64_t resumeTotal = -1;
  int idleTimeoutSeconds = kDownloadIdleSeconds;  // fails after this long without data
  Progress progress;
};

class Transfer {
 public:
  virtual ~Transfer() = default;
  // GET the URL into the request's sink, streamed as it arrives, and wait
  // (the window keeps handling input). A status other than a success is a
  // failure with the status and its reason as the error, and nothing of its
  // body reaches the sink.
  virtual TransferOutcome download(const TransferRequest& request) = 0;
  // Abandons the download under way, if any, and every later one.
  virtual void cancel() = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Opens an address with the user's default program; the answer is ignored.
  virtual void openUrl(const std::string& address) = 0;
  // Opens a local file with the user's default program.
  virtual void openFile(const std::string& path) = 0;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // A modal message with an OK button only.
  virtual void message(const std::string& text) = 0;
  // A modal Yes/No question; true only for Yes.
  virtual bool ask(const std::string& text) = 0;
};

struct VolumeSpace {
  std::uint64_t bytesAvailable = 0;
  std::uint64_t blockSize = 0;
};

struct Volume {
  std::string root;  // mount point, e.g. "/" or "/media/usb"
  std::string name;  // label or device, for showing
};

class Disk {
 public:
  virtual ~Disk() = default;
  // Free space of the volume that holds `path`; nothing when unknown.
  virtual std::optional<VolumeSpace> space(const std::string& path) = 0;
  // The mounted, ready, real volumes.
  virtual std::vector<Volume> volumes() = 0;
  // The mount point of the volume that holds `path`; empty when none.
  virtual std::string volumeRoot(const std::string& path) = 0;
  // True when a regular file exists at `path`.
  virtual bool isFile(const std::string& path) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() = 0;
};

}  // namespace zelvarin
