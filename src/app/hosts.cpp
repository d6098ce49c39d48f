// SPDX-License-Identifier: GPL-3.0-or-later
// The broadcasters' hosts: the built-in ones, the settings' overrides and the
// addresses made from them.

#include "app/hosts.h"

#include <cctype>

#include "text/text.h"

namespace zelvarin {

// Pairs each host key with a built-in host and lets a checked override take its place. Hosts::set
// passes a settings value through parseHostValue and stores the parts; Hosts::host and Hosts::url
// look for an override first and fall back on the table. That fallback uses the key's numeric
// value as the row index, so the rows have to stay in the order of the HostKey values.
const std::array<HostKeyInfo, kHostKeyCount>& hostKeyTable() {
  static constexpr std::array<HostKeyInfo, kHostKeyCount> table{{
      {HostKey::CriSite, "cri-site", "esperanto.cri.cn"},
      {HostKey::CriHome, "cri-home", "esperanto.cri.cn"},
      {HostKey::CriRtsp, "cri-rtsp", "cri-rtsp.invalid"},
      {HostKey::CriRtspOld, "cri-rtsp-old", "cri-rtsp-old.invalid"},
      {HostKey::CriMms, "cri-mms", "cri-mms.invalid"},
      {HostKey::CriMmsAlt, "cri-mms-alt", "cri-mms-alt.invalid"},
      {HostKey::PolaSite, "pola-site", "www2.polskieradio.pl"},
      {HostKey::FeedHub, "feed-hub", "feeds.feedburner.com"},
      {HostKey::FeedProxy, "feed-proxy", "feedproxy.google.com"},
      {HostKey::RetradioBlog, "retradio-blog", "retradio.posterous.com"},
      {HostKey::RetradioHome, "retradio-home", "retradio-home.invalid"},
      {HostKey::PerantoBlog, "peranto-blog", "peranto.posterous.com"},
      {HostKey::VejBlog, "vej-blog", "vej-blog.invalid"},
      {HostKey::BlogService, "blog-service", "posterous.com"},
      {HostKey::BlogFiles, "blog-files", "files.posterous.com"},
      {HostKey::BlogFiles1, "blog-files-1", "getfile1.posterous.com"},
      {HostKey::ZzzBlog, "3zzz-blog", "www.melburno.org.au"},
      {HostKey::ZzzSite, "3zzz-site", "www.3zzz.com.au"},
      {HostKey::BoanovaSite, "boanova-site", "radioboanova.com.br"},
      {HostKey::BoanovaWww, "boanova-www", "www.radioboanova.com.br"},
      {HostKey::VatikanaSite, "vatikana-site", "www.radio-vatikana-esperanto.org"},
      {HostKey::VatikanaArchive, "vatikana-archive", "www.oecumene.radiovaticana.org"},
      {HostKey::VatikanaMirrorUs, "vatikana-mirror-us", "www.vaticanradio-us.org"},
      {HostKey::KuboSite, "kubo-site", "www.radiohc.cu"},
      {HostKey::AmerikoSite, "ameriko-site", "www.ameriko.org"},
      {HostKey::VerdaSite, "verda-site", "radioverda.com"},
      {HostKey::VentoHome, "vento-home", "www.podkasto.net"},
      {HostKey::EsperantoFeed, "esperanto-feed", "esperanto-feed.invalid"},
      {HostKey::PanamaSite, "panama-site", "panama-site.invalid"},
      {HostKey::CxerizoSite, "cxerizo-site", "cxerizo-site.invalid"},
      {HostKey::GuideSite, "guide-site", "guide-site.invalid"},
      {HostKey::ProgramHome, "program-home", "program-home.invalid"},
  }};
  return table;
}

// Searches the rows one by one, ignoring letter case; a name that is in no row gives nothing.
std::optional<HostKey> hostKeyByName(std::string_view name) {
  for (const auto& info : hostKeyTable())
    if (equalsIgnoringCase(info.name, name)) return info.key;
  return std::nullopt;
}

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A letter first, then letters, digits, "+", "-" or "."; an empty text is no scheme, so "://host"
// is refused.
bool isScheme(std::string_view text) {
  if (text.empty() || !isAsciiLetter(text.front())) return false;
  for (char c : text)
    if (!isAsciiLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
  return true;
}

// A name's bytes: letters, digits, "-._~", percent escapes and the bytes of
// non-ASCII names. Nothing that would end the host in an address ("/?#@\\:"),
// no blanks and no control characters.
bool isHostName(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    // Where char is signed, a byte of a non-ASCII name is negative and would pass for one below
    // 0x80; the cast keeps such names accepted.
    const auto byte = static_cast<unsigned char>(c);
    if (!isAsciiLetter(c) && !isDigit(c) && byte < 0x80 && std::string_view("-._~%").find(c) == std::string_view::npos)
      return false;
  }
  return true;
}

// "[" IPv6 address "]".
bool isBracketedAddress(std::string_view text) {
  if (text.size() < 3 || text.front() != '[' || text.back() != ']') return false;
  for (char c : text.substr(1, text.size() - 2))
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
  return true;
}

bool isPort(std::string_view text) {
  // Five digits at most keep the sum well inside an int. Leading zeros count as digits: "00080" is
  // port 80, while "000080" is refused.
  if (text.empty() || text.size() > 5) return false;
  int port = 0;
  for (char c : text) {
    if (!isDigit(c)) return false;
    port = port * 10 + (c - '0');
  }
  return port >= 1 && port <= 65535;
}

// The text must not be empty, since its first character is read at once; parseHostValue checks
// that before calling.
bool isHostPort(std::string_view text) {
  const auto bracketEnd = text.front() == '[' ? text.find(']') : std::string_view::npos;
  // The search for the port's colon starts at the closing bracket, so the colons of an IPv6
  // address are passed over: "[::1]:8080" splits at index 5 into "[::1]" and "8080".
  const auto colon = text.find(':', bracketEnd == std::string_view::npos ? 0 : bracketEnd);
  const std::string_view host = text.substr(0, colon);
  // A "[" that is never closed takes the isHostName branch, which refuses the bracket. Text
  // between "]" and the colon fails as well, because the host then no longer ends in "]".
  if (!(bracketEnd != std::string_view::npos ? isBracketedAddress(host) : isHostName(host))) return false;
  return colon == std::string_view::npos || isPort(text.substr(colon + 1));
}

}  // namespace

std::optional<HostValue> parseHostValue(std::string_view value) {
  HostValue out;
  if (const auto separator = value.find("://"); separator != std::string_view::npos) {
    out.scheme = lowerAscii(value.substr(0, separator));
    if (!isScheme(out.scheme)) return std::nullopt;
    value.remove_prefix(separator + 3);
  }
  if (value.empty() || !isHostPort(value)) return std::nullopt;
  out.hostPort = value;
  return out;
}

bool isHostScheme(std::string_view scheme) {
  for (std::string_view known : {"http", "https", "rtsp", "mms"})
    if (equalsIgnoringCase(scheme, known)) return true;
  return false;
}

// An empty value removes the override, which brings the built-in host back. A refused value
// returns false and leaves an earlier override as it was.
bool Hosts::set(HostKey key, std::string_view value) {
  if (value.empty()) {
    overrides_.erase(key);
    return true;
  }
  auto parsed = parseHostValue(value);
  // parseHostValue takes any well-formed scheme, so the limit to the four known ones is applied
  // here; a value with no scheme passes.
  if (!parsed || (!parsed->scheme.empty() && !isHostScheme(parsed->scheme))) return false;
  overrides_[key] = std::move(*parsed);
  return true;
}

std::string Hosts::host(HostKey key) const {
  if (auto it = overrides_.find(key); it != overrides_.end()) return it->second.hostPort;
  return std::string(hostKeyTable()[static_cast<std::size_t>(key)].defaultHost);
}

std::string Hosts::url(std::string_view scheme, HostKey key, std::string_view path) const {
  const auto it = overrides_.find(key);
  std::string out(it != overrides_.end() && !it->second.scheme.empty() ? std::string_view(it->second.scheme) : scheme);
  out += "://";
  out += host(key);
  out += path;
  return out;
}

}  // namespace zelvarin
