#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelvarin {

// What the core asks of the desktop and the network. Each has a Qt
// implementation in platform/ and a scripted fake in the tests.

struct FetchResult {
  bool ok = false;
  std::string body;        // the page's bytes, whatever the HTTP status
  std::string error;       // the transfer layer's description when !ok
  bool cancelled = false;  // abandoned by cancelAll(): nothing to tell the user
};

class PageSource {
 public:
  virtual ~PageSource() = default;
  // GET `url` and wait for the body (the window keeps handling input).
  virtual FetchResult fetch(const std::string& url) = 0;
  // Starts fetching these pages now; a later fetch() of one of them takes
  // the result of its request. Sources that cannot work ahead ignore it.
  virtual void prefetch(const std::vector<std::string>& /*urls*/) {}
  // Forgets the prefetched pages no fetch() has taken (their requests are
  // abandoned), so that a later pass asks the servers again.
  virtual void discardPrefetched() {}
  // Abandons every request still open; this and every later fetch() fails
  // at once as cancelled.
  virtual void cancelAll() {}
};

struct TransferOutcome {
  enum class Status {
    Done,            // the whole body is in the file
    Failed,          // the transfer or the writing failed: `error` says what
    CannotOpenFile,  // the file could not be created
    Cancelled,       // cancel() abandoned it
  };
  Status status = Status::Failed;
  std::string error;       // what failed, for the user, when Failed
  std::int64_t bytes = 0;  // bytes written
};

struct TransferRequest {
  // (bytes received so far, total length or -1 when the server gave none)
  using Progress = std::function<void(std::int64_t, std::int64_t)>;
  // Asked once the server has announced the body's length, before anything
  // is written: a non-empty answer fails the download with that text.
  using LengthCheck = std::function<std::string(std::int64_t)>;

  std::string url;               // http or https only
  std::string path;              // the file to create, or to replace whole
  int idleTimeoutSeconds = 600;  // fails after this long without data
  Progress progress;
  LengthCheck lengthCheck;
};

class Transfer {
 public:
  virtual ~Transfer() = default;
  // GET the URL into the file, streamed as it arrives, and wait (the window
  // keeps handling input). A status other than a success is a failure with
  // the status and its reason as the error, and nothing of its body is
  // written. After any failure the file may hold part of the body: the
  // caller removes it.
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

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() = 0;
};

}  // namespace zelvarin
