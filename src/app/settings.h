// The settings: the stored values the program reads and writes, and the hosts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/hosts.h"

namespace zelvarin {

// Where the settings text lives. The desktop keeps it in zelvarin.ini in the
// user's configuration folder and replaces it atomically.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The whole file, or nothing when it does not exist or cannot be read.
  virtual std::optional<std::string> load() = 0;
  // Replaces the whole file; false when that failed (the old file stays).
  virtual bool save(const std::string& text) = 0;
};

inline constexpr std::string_view kSettingsSection = "ZELVARIN";
inline constexpr std::string_view kHostsSection = "HOSTS";

// Section HOSTS as read: the hosts, and one line for each key that is not a
// host key and each value that is malformed, which the program tells the
// user once and otherwise ignores.
struct HostSettings {
  Hosts hosts;
  std::vector<std::string> problems;
};

class Settings {
 public:
  explicit Settings(SettingsStore& store) : store_(store) {}

  // The trimmed value of `key` in section ZELVARIN, or `fallback` when the
  // file, the section or the key is missing, or when the value is malformed
  // (see iniSetting: `problems` then gets the line that tells it). Values are
  // read whole.
  std::string readSetting(std::string_view key, std::string_view fallback, std::vector<std::string>& problems) const;
  std::string readSetting(std::string_view key, std::string_view fallback) const;

  // Writes `key` into section ZELVARIN; failures go unnoticed, as the
  // program has always treated settings writes. A value holding a line
  // break is not written at all (see iniAssign).
  void writeSetting(std::string_view key, std::string_view value);

  // The built-in hosts with the overrides of section HOSTS.
  HostSettings readHosts() const;
  Hosts hosts() const { return readHosts().hosts; }

 private:
  SettingsStore& store_;
};

}  // namespace zelvarin
