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
  std::string body;   // the page's bytes, whatever the HTTP status
  std::string error;  // the transfer layer's description when !ok
};

class PageSource {
 public:
  virtual ~PageSource() = default;
  // GET `url` and wait for the body (the window keeps handling input).
  virtual FetchResult fetch(const std::string& url) = 0;
  // Starts fetching these pages now; a later fetch() of one of them takes
  // the result of its request. Sources that cannot work ahead ignore it.
  virtual void prefetch(const std::vector<std::string>& /*urls*/) {}
  // Abandons every request still open.
  virtual void cancelAll() {}
};

struct TransferOutcome {
  bool ok = false;
  std::string error;       // what failed, for the user, when !ok
  std::int64_t bytes = 0;  // bytes written
};

class Transfer {
 public:
  // (bytes received so far, total length or -1 when the server gave none)
  using Progress = std::function<void(std::int64_t, std::int64_t)>;
  virtual ~Transfer() = default;
  // GET `url` into the file `path`, streamed as it arrives, and wait (the
  // window keeps handling input). Fails after `idleTimeoutSeconds` without
  // data.
  virtual TransferOutcome download(const std::string& url, const std::string& path, int idleTimeoutSeconds,
                                   const Progress& progress) = 0;
  // Abandons the download under way, if any.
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
