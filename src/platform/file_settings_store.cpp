// The settings file on disk, replaced atomically on every write.

#include "platform/file_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zelvarin {

std::optional<std::string> FileSettingsStore::load() {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool FileSettingsStore::save(const std::string& text) {
  // A file that exists but cannot be read would be replaced by what little
  // was known of it: leave it alone.
  if (QFileInfo::exists(path_) && !QFileInfo(path_).isReadable()) return false;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace zelvarin
