// The settings: the stored values the program reads and writes, and the hosts.

#include "app/settings.h"

#include <algorithm>
#include <utility>

#include "app/hosts.h"
#include "app/ini_text.h"
#include "app/text.h"

namespace zelvarin {

// Loads the stored text anew on each call, so a change made outside this object shows at the next
// read. The fallback passes through the same trimming as a stored value, and a value that is found
// but empty is returned empty instead of giving way to the fallback.
std::string Settings::readSetting(std::string_view key, std::string_view fallback,
                                  std::vector<std::string>& problems) const {
  const auto text = store_.load();
  const auto value = text ? iniSetting(*text, kSettingsSection, key, problems) : std::nullopt;
  return trimBlanks(value ? *value : std::string(fallback));
}

std::string Settings::readSetting(std::string_view key, std::string_view fallback) const {
  std::vector<std::string> untold;
  return readSetting(key, fallback, untold);
}

Result Settings::writeSetting(std::string_view key, std::string_view value) {
  const auto text = store_.load();
  // The store replaces the whole text at once, so the key is set inside the loaded text and
  // everything goes back together.
  const auto replaced = iniAssign(text ? *text : std::string(), kSettingsSection, key, value);
  return replaced ? store_.save(*replaced) : Result::success();
}

HostSettings Settings::readHosts() const {
  HostSettings out;
  const auto text = store_.load();
  if (!text) return out;
  std::vector<std::string> unknown;
  // Keys that differ only in letter case are told once: with foo and FOO both unknown, the first
  // spelling is kept.
  for (const std::string& key : iniKeys(*text, kHostsSection))
    if (!hostKeyByName(key) && std::none_of(unknown.begin(), unknown.end(),
                                            [&](const std::string& seen) { return equalsIgnoringCase(seen, key); }))
      unknown.push_back(key);
  for (const std::string& key : unknown) out.problems.push_back("HOSTS: unknown host key \"" + key + "\", ignored");
  // Walks the table, not the file, so problems with values follow the table's order, after those
  // of the unknown keys.
  for (const auto& info : hostKeyTable()) {
    const auto value = iniSetting(*text, kHostsSection, info.name, out.problems);
    if (value && !out.hosts.set(info.key, *value))
      out.problems.push_back("HOSTS: " + std::string(info.name) + "=" + *value +
                             " is not a host, host:port or scheme://host[:port], ignored");
  }
  return out;
}

}  // namespace zelvarin
