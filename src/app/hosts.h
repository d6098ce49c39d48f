// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zelvarin {

// The broadcasters' hosts. Every built-in address is a scheme, one of these
// keys and a path; the host behind a key is a setting (section HOSTS).
enum class HostKey {
  CriSite,
  CriHome,
  CriRtsp,
  CriRtspOld,
  CriMms,
  CriMmsAlt,
  PolaSite,
  FeedHub,
  FeedProxy,
  RetradioBlog,
  RetradioHome,
  PerantoBlog,
  VejBlog,
  BlogService,
  BlogFiles,
  BlogFiles1,
  ZzzBlog,
  ZzzSite,
  BoanovaSite,
  BoanovaWww,
  VatikanaSite,
  VatikanaArchive,
  VatikanaMirrorUs,
  KuboSite,
  AmerikoSite,
  VerdaSite,
  VentoHome,
  EsperantoFeed,
  PanamaSite,
  CxerizoSite,
  GuideSite,
  ProgramHome,
};
inline constexpr int kHostKeyCount = 32;

struct HostKeyInfo {
  HostKey key;
  std::string_view name;         // the setting's key, e.g. "pola-site"
  std::string_view defaultHost;  // host or host:port
};

const std::array<HostKeyInfo, kHostKeyCount>& hostKeyTable();
std::optional<HostKey> hostKeyByName(std::string_view name);  // case-blind

// A value of section HOSTS: host or host:port, either of them after a
// scheme ("https://www.polskieradio.pl"). The scheme is empty when the value
// has none.
struct HostValue {
  std::string scheme;
  std::string hostPort;
};

// Nothing when the value is not of that form: a path, a user name, blanks,
// an empty host, a port that is not a number from 1 to 65535. The scheme
// comes in lower case.
std::optional<HostValue> parseHostValue(std::string_view value);

// The schemes a HOSTS value may give, those of the built-in addresses:
// http, https, rtsp and mms, in any letter case.
bool isHostScheme(std::string_view scheme);

class Hosts {
 public:
  // Built-in defaults only.
  Hosts() = default;

  // Overrides one key with a HOSTS value; an empty value keeps the default.
  // A malformed value, or one with a scheme that is no host scheme, changes
  // nothing and gives false.
  bool set(HostKey key, std::string_view value);

  // Host or host:port, never a scheme: what stands for the key inside a
  // path or a search text.
  std::string host(HostKey key) const;

  // The one place that builds a built-in address: scheme "://" host path,
  // the scheme of the key's setting replacing `scheme` where it has one.
  std::string url(std::string_view scheme, HostKey key, std::string_view path) const;
  std::string http(HostKey key, std::string_view path) const { return url("http", key, path); }

 private:
  std::map<HostKey, HostValue> overrides_;
};

}  // namespace zelvarin
