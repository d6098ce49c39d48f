// SPDX-License-Identifier: GPL-3.0-or-later
// The settings: the stored values the program reads and writes, and the hosts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/hosts.h"
#include "app/result.h"
#include "settings/feed_settings.h"

namespace zelvarin {

// The largest settings file read: far beyond any real one, and small enough
// that reading it costs nothing.
inline constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// Where the settings text lives. The desktop keeps it in zelvarin.ini in the
// user's configuration folder and replaces it atomically.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The whole file, or nothing when it does not exist, cannot be read or is
  // refused.
  virtual std::optional<std::string> load() = 0;
  // Replaces the whole file; a failure says why (the old file stays).
  virtual Result<> save(const std::string& text) = 0;
  // The line that tells why the file is refused, when what is there is not
  // a regular file or holds more than kMaxSettingsBytes: it is then neither
  // read nor replaced. Nothing otherwise.
  virtual std::optional<std::string> refusal() = 0;
};

inline constexpr std::string_view kSettingsSection = "ZELVARIN";
inline constexpr std::string_view kHostsSection = "HOSTS";

// Section HOSTS as read: the hosts, and one line for each problem, which the
// program tells the user once and otherwise ignores: a section named one
// letter away from HOSTS, a line without "=", a key that is not a host key,
// an empty value, a value that is no host, host:port or scheme://host[:port],
// a scheme other than http, https, rtsp and mms.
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

  // Writes `key` into section ZELVARIN; a failure says why. A value holding
  // a line break is not written at all (see iniAssign).
  Result<> writeSetting(std::string_view key, std::string_view value);

  // Why the settings file is refused, when it is (see SettingsStore).
  std::optional<std::string> fileRefusal() const { return store_.refusal(); }

  // The built-in hosts with the overrides of section HOSTS.
  HostSettings readHosts() const;
  Hosts hosts() const { return readHosts().hosts; }

  // Section FEEDS, and what was wrong in it (readFeedSettings).
  FeedSettings readFeeds() const;
  // Makes the changes in section FEEDS (withFeedChanges) and saves the file
  // once; a refused file is left as it is, and the failure says why with
  // its path.
  Result<> writeFeeds(const std::vector<FeedChange>& changes);

 private:
  SettingsStore& store_;
};

}  // namespace zelvarin
