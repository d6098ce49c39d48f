// SPDX-License-Identifier: GPL-3.0-or-later
// The settings: the stored values the program reads and writes, and the hosts.

#include "settings/settings.h"

#include <algorithm>
#include <utility>

#include "app/hosts.h"
#include "settings/ini_text.h"
#include "settings/settings_problems.h"
#include "text/text.h"

namespace zelvarin {

// Reads single values, hosts and feeds out of the stored text and writes changes back into it.
// Each read loads the text from store_ again, as no copy is kept here. A write loads the text,
// edits it in memory and hands the whole of it to save(), so a change to one section carries the
// others along. Reads do not fail: missing text gives the defaults, and what is wrong is gathered
// as problem lines.
std::string Settings::readSetting(std::string_view key, std::string_view fallback,
                                  std::vector<std::string>& problems) const {
  const auto text = store_.load();
  const auto value = text ? iniSetting(*text, kSettingsSection, key, problems) : std::nullopt;
  // A key with a blank value still counts as found, so the result can be empty even when the
  // fallback is not. The fallback is trimmed as well.
  return trimBlanks(value ? *value : std::string(fallback));
}

std::string Settings::readSetting(std::string_view key, std::string_view fallback) const {
  // The problem lines end with this vector: a malformed value gives the fallback without a word to
  // the caller.
  std::vector<std::string> untold;
  return readSetting(key, fallback, untold);
}

Result<> Settings::writeSetting(std::string_view key, std::string_view value) {
  const auto text = store_.load();
  const auto replaced = iniAssign(text ? *text : std::string(), kSettingsSection, key, value);
  return replaced ? store_.save(*replaced) : Result<>::success();
}

Result<> Settings::writeFeeds(const std::vector<FeedChange>& changes) {
  // A file that could not be loaded is refused by save() too: nothing is
  // written over what was not read.
  const auto text = store_.load();
  const auto changed = withFeedChanges(text ? *text : std::string(), changes);
  // One refused change stops the whole batch before save(), so the stored text keeps its old
  // feeds.
  if (!changed) return changed.failed();
  return store_.save(*changed);
}

namespace {

// What is wrong with a HOSTS value, after "key=value"; nothing when it is
// right.
std::optional<std::string> hostValueProblem(std::string_view value) {
  if (value.empty()) return " is empty, ignored";
  const auto parsed = parseHostValue(value);
  if (!parsed) return " is not a host, host:port or scheme://host[:port], ignored";
  // The scheme is checked only when one is given; a plain host or host:port has none and passes.
  if (!parsed->scheme.empty() && !isHostScheme(parsed->scheme))
    return " has the scheme \"" + parsed->scheme + "\", not http, https, rtsp or mms, ignored";
  return std::nullopt;
}

}  // namespace

FeedSettings Settings::readFeeds() const {
  const auto text = store_.load();
  return readFeedSettings(text ? *text : std::string());
}

HostSettings Settings::readHosts() const {
  HostSettings out;
  const auto text = store_.load();
  if (!text) return out;
  out.problems = misnamedSectionProblems(*text, kHostsSection);
  for (const std::string& line : iniLinesWithoutValue(*text, kHostsSection))
    out.problems.push_back("HOSTS: \"" + line + "\" has no \"=\", ignored");
  std::vector<std::string> unknown;
  // iniKeys keeps repeats, so an unknown key is told once, in its first spelling: "foo" and later
  // "FOO" give one line for "foo".
  for (const std::string& key : iniKeys(*text, kHostsSection))
    if (!hostKeyByName(key) && std::none_of(unknown.begin(), unknown.end(),
                                            [&](const std::string& seen) { return equalsIgnoringCase(seen, key); }))
      unknown.push_back(key);
  for (const std::string& key : unknown) out.problems.push_back("HOSTS: unknown host key \"" + key + "\", ignored");
  for (const auto& info : hostKeyTable()) {
    const auto value = iniSetting(*text, kHostsSection, info.name, out.problems);
    if (!value) continue;
    // A value with a problem never reaches set(), so that key keeps the host it had in the default
    // Hosts.
    if (const auto problem = hostValueProblem(*value))
      out.problems.push_back("HOSTS: " + std::string(info.name) + "=" + *value + *problem);
    else
      out.hosts.set(info.key, *value);
  }
  return out;
}

}  // namespace zelvarin
