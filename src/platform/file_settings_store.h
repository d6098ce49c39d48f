// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "settings/settings.h"

namespace zelvarin {

// zelvarin.ini on disk, replaced atomically on every write. Only a regular
// file is read (through a link too: that is the user's own file), without
// blocking on whatever else may be at its name, and at most
// kMaxSettingsBytes of it; anything else there is left exactly as it is.
class FileSettingsStore final : public SettingsStore {
 public:
  explicit FileSettingsStore(QString path) : path_(std::move(path)) {}
  std::optional<std::string> load() override;
  Result<> save(const std::string& text) override;
  std::optional<std::string> refusal() override;
  const QString& path() const { return path_; }

 private:
  // Why what is at the path may be neither read nor replaced; nothing when
  // it is a regular file within the limit or when nothing is there.
  std::optional<std::string> reasonRefused() const;

  QString path_;
};

}  // namespace zelvarin
