// SPDX-License-Identifier: GPL-3.0-or-later
// Volumes, free space and files through Qt's storage and file information.

#include "platform/storage_disk.h"

#include <QFileInfo>
#include <QStorageInfo>

#include "platform/path_text.h"

namespace zelvarin {

namespace {
// Pseudo file systems hold no broadcasts.
bool isRealVolume(const QStorageInfo& info) {
  if (!info.isValid() || !info.isReady()) return false;
  const QByteArray type = info.fileSystemType();
  static const char* const pseudo[] = {"tmpfs",      "devtmpfs",    "proc",     "sysfs",  "cgroup",  "cgroup2",
                                       "overlay",    "squashfs",    "devpts",   "mqueue", "debugfs", "tracefs",
                                       "securityfs", "pstore",      "bpf",      "autofs", "fusectl", "configfs",
                                       "hugetlbfs",  "binfmt_misc", "efivarfs", "nsfs",   "ramfs",   "rpc_pipefs"};
  // The comparison is on the whole type name, so "tmpfs" in the table does not also stand for
  // "devtmpfs", which needs its own entry.
  for (const char* p : pseudo)
    if (type == p) return false;
  // A type missing from the table is still dropped when it reports no size.
  return info.bytesTotal() > 0;
}
}  // namespace

std::optional<VolumeSpace> StorageDisk::space(const std::string& path) {
  // A folder that does not exist yet is measured on the nearest existing parent.
  QFileInfo fi(qPath(path));
  // Made absolute first, so that a relative path can climb past its own first folder.
  QString existing = fi.absoluteFilePath();
  while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
    const QString parent = QFileInfo(existing).absolutePath();
    // The root is its own parent, so the climb stops there instead of looping. With only
    // /media/usb present, /media/usb/new/sub goes to /media/usb/new, then to /media/usb.
    if (parent == existing) break;
    existing = parent;
  }
  QStorageInfo info(existing);
  if (!info.isValid() || !info.isReady()) return std::nullopt;
  VolumeSpace out;
  out.bytesAvailable = static_cast<std::uint64_t>(info.bytesAvailable());
  // A size of zero or less means Qt does not know it; 4096 stands in, so blockSize is never 0 nor
  // a negative number turned huge by the cast.
  out.blockSize = static_cast<std::uint64_t>(info.blockSize() > 0 ? info.blockSize() : 4096);
  return out;
}

std::vector<Volume> StorageDisk::volumes() {
  std::vector<Volume> out;
  for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
    if (!isRealVolume(info)) continue;
    const QString name = info.displayName();
    // The root goes through stdPath because it is used as a path; the name is only shown, so it
    // becomes UTF-8.
    out.push_back({stdPath(info.rootPath()), (name.isEmpty() ? info.rootPath() : name).toStdString()});
  }
  return out;
}

std::string StorageDisk::volumeRoot(const std::string& path) {
  QStorageInfo info(qPath(path));
  // Unlike space(), this makes no climb to an existing parent.
  return info.isValid() ? stdPath(info.rootPath()) : std::string();
}

bool StorageDisk::isFile(const std::string& path) { return QFileInfo(qPath(path)).isFile(); }

}  // namespace zelvarin
