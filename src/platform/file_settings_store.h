#pragma once

#include <QString>

#include "app/settings.h"

namespace zelvarin {

// zelvarin.ini on disk, replaced atomically on every write.
class FileSettingsStore final : public SettingsStore {
 public:
  explicit FileSettingsStore(QString path) : path_(std::move(path)) {}
  std::optional<std::string> load() override;
  bool save(const std::string& text) override;
  const QString& path() const { return path_; }

 private:
  QString path_;
};

}  // namespace zelvarin
