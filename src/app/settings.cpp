#include "app/settings.h"

#include <utility>

#include "app/hosts.h"
#include "app/ini_text.h"
#include "app/text.h"

namespace zelvarin {

std::optional<std::string> Settings::read(std::string_view section, std::string_view key) const {
  const auto text = store_.load();
  if (!text) return std::nullopt;
  return iniLookup(*text, section, key);
}

std::string Settings::readSetting(std::string_view key, std::string_view fallback) const {
  const auto value = read(kSettingsSection, key);
  std::string result = trimBlanks(value ? *value : std::string(fallback));
  if (!result.empty() && result.back() == '\0') result.pop_back();
  return result;
}

void Settings::writeSetting(std::string_view key, std::string_view value) {
  const auto text = store_.load();
  store_.save(iniAssign(text ? *text : std::string(), kSettingsSection, key, value));
}

Hosts Settings::hosts() const {
  Hosts hosts;
  const auto text = store_.load();
  if (!text) return hosts;
  for (const auto& info : hostKeyTable())
    if (auto value = iniLookup(*text, kHostsSection, info.name)) hosts.set(info.key, std::move(*value));
  return hosts;
}

}  // namespace zelvarin
