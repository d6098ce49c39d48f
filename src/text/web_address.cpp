// SPDX-License-Identifier: GPL-3.0-or-later
// Resolving the addresses a feed names, against the feed's own address.
#include "text/web_address.h"

#include <cctype>
#include <vector>

#include "text/text.h"

namespace zelvarin {
namespace {

struct Parts {
  std::string scheme;     // "http" or "https"
  std::string authority;  // [user@]host[:port], host in lower case
  std::string path;       // starts with "/"
  std::optional<std::string> query;
};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSlash(char c) { return c == '/' || c == '\\'; }

// What a browser drops before it reads a link: blanks and control
// characters around it, tabs and line breaks anywhere in it.
std::string cleaned(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 0x20) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 0x20) --last;
  std::string out;
  for (char c : text.substr(first, last - first))
    if (c != '\t' && c != '\n' && c != '\r') out += c;
  return out;
}

// The scheme in front of the first ":", in lower case; "" when the text
// does not start with one.
std::string schemeOf(std::string_view text) {
  if (text.empty() || !isAsciiLetter(text.front())) return {};
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ':') return lowerAscii(text.substr(0, i));
    if (!isAsciiLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return {};
}

bool isHttpScheme(std::string_view scheme) { return scheme == "http" || scheme == "https"; }

// Bytes a host may not hold, as a browser refuses them; and any byte
// beyond ASCII, since a browser would write such a name in its ASCII
// (punycode) form, which is the form feeds give.
bool isForbiddenInHost(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte >= 0x7F || std::string_view("#/:<>?@[\\]^|%\"`{}").find(c) != std::string_view::npos;
}

// [user@]host[:port] with the host in lower case and a default port
// dropped; nothing when the host is empty or malformed or the port is no
// number up to 65535.
std::optional<std::string> normalAuthority(std::string_view authority, std::string_view scheme) {
  const auto at = authority.rfind('@');
  const std::string_view user = at == std::string_view::npos ? std::string_view() : authority.substr(0, at + 1);
  std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);

  std::string_view host, port;
  if (!hostPort.empty() && hostPort.front() == '[') {
    const auto close = hostPort.find(']');
    if (close == std::string_view::npos || close < 2) return std::nullopt;
    host = hostPort.substr(0, close + 1);
    for (char c : host.substr(1, host.size() - 2))
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return std::nullopt;
    const std::string_view rest = hostPort.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return std::nullopt;
    port = rest.empty() ? rest : rest.substr(1);
  } else {
    const auto colon = hostPort.find(':');
    host = hostPort.substr(0, colon);
    port = colon == std::string_view::npos ? std::string_view() : hostPort.substr(colon + 1);
    if (host.empty()) return std::nullopt;
    for (char c : host)
      if (isForbiddenInHost(c)) return std::nullopt;
  }
  if (port.size() > 5) return std::nullopt;
  long number = 0;
  for (char c : port) {
    if (!isDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (!port.empty() && number > 65535) return std::nullopt;

  std::string out(user);
  out += lowerAscii(host);
  const bool defaultPort = (scheme == "http" && number == 80) || (scheme == "https" && number == 443);
  if (!port.empty() && !defaultPort) out += ":" + std::to_string(number);
  return out;
}

bool isDotSegment(std::string_view segment) { return segment == "." || equalsIgnoringCase(segment, "%2e"); }

bool isDoubleDotSegment(std::string_view segment) {
  return segment == ".." || equalsIgnoringCase(segment, ".%2e") || equalsIgnoringCase(segment, "%2e.") ||
         equalsIgnoringCase(segment, "%2e%2e");
}

// A path that starts with "/", its "." and ".." segments removed.
std::string withoutDotSegments(std::string_view path) {
  std::vector<std::string_view> kept;
  bool endsInSlash = false;
  std::string_view rest = path.substr(1);
  while (true) {
    const auto slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    const bool last = slash == std::string_view::npos;
    if (isDoubleDotSegment(segment)) {
      if (!kept.empty()) kept.pop_back();
      endsInSlash = last;
    } else if (isDotSegment(segment)) {
      endsInSlash = last;
    } else {
      kept.push_back(segment);
      endsInSlash = false;
    }
    if (last) break;
    rest.remove_prefix(slash + 1);
  }
  std::string out;
  for (std::string_view segment : kept) {
    out += '/';
    out += segment;
  }
  if (endsInSlash || out.empty()) out += '/';
  return out;
}

// Bytes percent-escaped in a path (`inQuery` false) or a query.
std::string escaped(std::string_view text, bool inQuery) {
  static constexpr char hex[] = "0123456789ABCDEF";
  const std::string_view special = inQuery ? "\"<>'" : "\"<>`{}";
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F || special.find(c) != std::string_view::npos) {
      out += '%';
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

// Path and query of what follows the authority (or of a relative
// reference), the fragment dropped; "\" counts as "/" in the path.
void splitPathAndQuery(std::string_view text, std::string& path, std::optional<std::string>& query) {
  text = text.substr(0, text.find('#'));
  const auto mark = text.find('?');
  path = std::string(text.substr(0, mark));
  for (char& c : path)
    if (c == '\\') c = '/';
  query.reset();
  if (mark != std::string_view::npos) query = std::string(text.substr(mark + 1));
}

// An address that names its host: what follows "scheme:", slashes and all.
std::optional<Parts> withAuthority(std::string scheme, std::string_view rest) {
  while (!rest.empty() && isSlash(rest.front())) rest.remove_prefix(1);
  const auto end = rest.find_first_of("/\\?#");
  Parts parts;
  auto authority = normalAuthority(rest.substr(0, end), scheme);
  if (!authority) return std::nullopt;
  parts.scheme = std::move(scheme);
  parts.authority = std::move(*authority);
  splitPathAndQuery(end == std::string_view::npos ? std::string_view() : rest.substr(end), parts.path, parts.query);
  if (parts.path.empty() || parts.path.front() != '/') parts.path.insert(0, "/");
  return parts;
}

std::optional<Parts> absoluteParts(std::string_view text) {
  std::string scheme = schemeOf(text);
  if (!isHttpScheme(scheme)) return std::nullopt;
  const std::string_view rest = text.substr(scheme.size() + 1);
  return withAuthority(std::move(scheme), rest);
}

// A reference without scheme and host, read against `base`.
Parts relativeTo(const Parts& base, std::string_view reference) {
  Parts out = base;
  std::string path;
  std::optional<std::string> query;
  splitPathAndQuery(reference, path, query);
  if (path.empty()) {
    if (query) out.query = std::move(query);
    return out;
  }
  out.query = std::move(query);
  if (path.front() == '/')
    out.path = std::move(path);
  else
    out.path = base.path.substr(0, base.path.rfind('/') + 1) + path;
  return out;
}

std::string written(const Parts& parts) {
  std::string out = parts.scheme + "://" + parts.authority;
  out += escaped(withoutDotSegments(parts.path), false);
  if (parts.query) out += "?" + escaped(*parts.query, true);
  return out;
}

}  // namespace

std::optional<std::string> resolveHttpAddress(std::string_view base, std::string_view reference) {
  const std::string ref = cleaned(reference);
  const std::optional<Parts> baseParts = absoluteParts(cleaned(base));
  std::optional<Parts> parts;
  if (std::string scheme = schemeOf(ref); !scheme.empty()) {
    if (!isHttpScheme(scheme)) return std::nullopt;
    const std::string_view rest = std::string_view(ref).substr(scheme.size() + 1);
    // "http:file.mp3" on an http page is a relative reference.
    if (baseParts && baseParts->scheme == scheme && (rest.empty() || !isSlash(rest.front())))
      parts = relativeTo(*baseParts, rest);
    else
      parts = withAuthority(std::move(scheme), rest);
  } else if (!baseParts) {
    return std::nullopt;
  } else if (ref.size() >= 2 && isSlash(ref[0]) && isSlash(ref[1])) {
    parts = withAuthority(baseParts->scheme, ref);
  } else {
    parts = relativeTo(*baseParts, ref);
  }
  if (!parts) return std::nullopt;
  return written(*parts);
}

bool isHttpAddress(std::string_view text) {
  const std::string scheme = schemeOf(text);
  if (!isHttpScheme(scheme) || !text.substr(scheme.size() + 1).starts_with("//")) return false;
  return resolveHttpAddress({}, text).has_value();
}

std::string_view addressFileName(std::string_view address) {
  const auto start = address.find("://");
  if (start == std::string_view::npos) return {};
  std::string_view rest = address.substr(start + 3);
  rest = rest.substr(0, rest.find_first_of("?#"));
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos) return {};
  return rest.substr(rest.rfind('/') + 1);
}

}  // namespace zelvarin
