// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/services.h"
#include "downloads/resume_record.h"

namespace zelvarin {

// The system steps of a partial file whose order matters, each replaceable
// so that a test can watch their order or act between them.
struct PartialFileSteps {
  // Makes the bytes written so far durable; 0 on success, as fdatasync.
  std::function<int(int fd)> syncData = ::fdatasync;
  // Runs after the file is opened and before it is locked: the moment
  // another download may rename or remove it.
  std::function<void()> betweenOpenAndLock = [] {};
};

// The partial file of one target, held with an exclusive lock (flock) for
// as long as this object lives, so that no other download, in this process
// or another, writes the same file. It receives the body and keeps a
// resume record beside itself, updated only for data known to be on disk.
class PartialFile final : public DownloadSink {
 public:
  enum class Opened {
    Held,        // open and locked: ready to write
    Busy,        // another download holds it
    Folder,      // a folder stands at its name, and is left alone
    CannotOpen,  // it cannot be created or opened
  };

  // What opening found: the file held, or why not.
  struct Opening {
    std::unique_ptr<PartialFile> file;  // open and locked when `how` is Held; nothing otherwise
    Opened how = Opened::CannotOpen;
    int error = 0;  // the system's error number, read the moment the call failed
  };

  // Opens (creating it if need be) and locks the partial file of `target`
  // for a download from `url`. It and its record are files of our own
  // (openOwnFile): whatever else is at their names (a link, a FIFO, a
  // device, a file with a second name) is unlinked and the download starts
  // afresh, so that nothing is ever written outside them.
  static Opening open(const std::string& target, const std::string& url, PartialFileSteps steps = {});
  // Removes the partial file and the record of `target` unless a download
  // holds them: only regular files and links (the links themselves), never
  // what a link points at.
  static void removeIfUnheld(const std::string& target);

  ~PartialFile() override;  // releases the lock; the files stay
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  // Where a download of `url` may continue: the record's bytes when it is
  // of the same address and has a validator, no further than the file's
  // size; else a start from 0.
  ResumeRecord resumePointFor(const std::string& url) const;

  Result<> begin(const BodyStart& start) override;
  Result<> write(const char* data, std::size_t size) override;

  // True when a folder stood at the resume record's name at opening: it is
  // left alone, and this download can neither resume nor be resumed.
  bool recordIsFolder() const { return recordFolder_; }

  // Bytes written to the file, and the whole length announced for them.
  std::int64_t size() const { return written_; }
  // The size of the file the path names; -1 when it no longer names the
  // file held, errno saying why (ENOENT when another file has its name).
  std::int64_t sizeOnDisk() const;
  std::int64_t announcedTotal() const { return record_.total; }

  // After a break: keeps the file for a later try when at least 1 MiB is
  // on disk and the server gave a validator (the record says how much),
  // and removes it otherwise. False when it was removed.
  bool keepIfResumable();
  // Removes the file and its record.
  void remove();
  // Puts the whole file under the target's name; a failure says the
  // system's reason (the file is then removed).
  Result<> moveTo(const std::string& target);

  static constexpr std::int64_t kMinimumToKeep = 1024 * 1024;
  // How often the data is made durable and the record moved on.
  static constexpr std::int64_t kCheckpointBytes = 4 * 1024 * 1024;

 private:
  PartialFile(int fd, std::string target, std::string url, PartialFileSteps steps);
  // Makes the bytes written so far durable, then records them; false when
  // they cannot be recorded.
  bool checkpoint();
  bool writeRecord();
  // "Ne povas skribi " + target + the system's reason for `error`.
  Result<> cannotWrite(int error) const;

  int fd_ = -1;
  int recordFd_ = -1;
  PartialFileSteps steps_;
  std::string target_, partial_, recordPath_;
  bool recordFolder_ = false;          // set while found_ is read: declared before it
  std::optional<ResumeRecord> found_;  // the record found at opening
  ResumeRecord record_;                // what this download has written
  std::int64_t written_ = 0;           // bytes in the file
  std::int64_t synced_ = 0;            // bytes known to be on disk
  bool begun_ = false;                 // a body has started to arrive
  bool removed_ = false;
};

}  // namespace zelvarin
