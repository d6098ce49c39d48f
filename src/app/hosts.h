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

class Hosts {
 public:
  // Built-in defaults only.
  Hosts() = default;

  // Overrides one key; an empty value keeps the default.
  void set(HostKey key, std::string host);

  std::string host(HostKey key) const;

  // The one place that builds a built-in address: scheme "://" host path.
  std::string url(std::string_view scheme, HostKey key, std::string_view path) const;
  std::string http(HostKey key, std::string_view path) const { return url("http", key, path); }

 private:
  std::map<HostKey, std::string> overrides_;
};

}  // namespace zelvarin
