// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the files the program keeps for itself (its lock, a partial
// download and its resume record) at names where anyone may have put
// something else first.
#pragma once

#include <string>

namespace zelvarin {

// Opens `path` for reading and writing, made if need be, so that what is
// written reaches no file but our own there. Nothing is followed and
// nothing blocks: what is at the name must be a regular file with one link.
// A symbolic link (dangling or not), a FIFO, a device, a socket or a file
// with a second name is unlinked, this name only (what a link points at and
// a file's other name keep their data), and a new file is made in its place
// with O_CREAT | O_EXCL. A folder is left alone and refused with EISDIR.
// The descriptor blocks again as usual; -1 with errno set when it failed.
int openOwnFile(const std::string& path);

// The same for a file that is only read when it is there: -1 with ENOENT,
// after the unlink, where something other than our own file was.
int openOwnFileIfThere(const std::string& path);

// True when the name `path` still leads to the file open at `fd`: a name is
// compared as it stands, a link at it never counts.
bool namesOpenFile(int fd, const std::string& path);

}  // namespace zelvarin
