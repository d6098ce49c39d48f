// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the files the program keeps for itself (its lock, a partial
// download and its resume record) at names where anyone may have put
// something else first.
#pragma once

#include <functional>
#include <string>

namespace zelvarin {

// The moment the opening of an own file can be raced, replaceable so that a
// test can act there: the program passes none.
struct OwnFileSteps {
  // Runs each time the name has been looked at (lstat) and before what was
  // found is opened, made or cleared away.
  std::function<void()> afterLook = [] {};
};

// Opens `path` for reading and writing, made if need be, so that what is
// written reaches no file but our own there. Nothing is followed and
// nothing blocks: what is at the name must be a regular file with one link.
// A symbolic link (dangling or not), a FIFO, a device, a socket or a file
// with a second name is unlinked, this name only (what a link points at and
// a file's other name keep their data), and a new file is made in its place
// with O_CREAT | O_EXCL. A folder is left alone and refused with EISDIR.
// The descriptor blocks again as usual; -1 with errno set when it failed.
int openOwnFile(const std::string& path, const OwnFileSteps& steps = {});

// The same for a file that is only read when it is there: -1 with ENOENT,
// after the unlink, where something other than our own file was.
int openOwnFileIfThere(const std::string& path, const OwnFileSteps& steps = {});

// True when the name `path` still leads to the file open at `fd`: a name is
// compared as it stands, a link at it never counts.
bool namesOpenFile(int fd, const std::string& path);

}  // namespace zelvarin
