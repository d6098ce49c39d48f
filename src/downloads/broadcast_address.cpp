// SPDX-License-Identifier: GPL-3.0-or-later
// The address forms a broadcast has: which ones are opened and which downloaded.

#include "downloads/broadcast_address.h"

#include <algorithm>
#include <array>

#include "text/text.h"

namespace zelvarin {

namespace {
// The scheme of "scheme://...", or empty when the address has none.
std::string_view schemeOf(std::string_view address) {
  const auto end = address.find("://");
  return end == std::string_view::npos ? std::string_view{} : address.substr(0, end);
}

template <std::size_t N>
bool schemeIn(std::string_view address, const std::array<std::string_view, N>& schemes) {
  const std::string_view scheme = schemeOf(address);
  return !scheme.empty() &&
         std::any_of(schemes.begin(), schemes.end(), [&](std::string_view s) { return equalsIgnoringCase(scheme, s); });
}
}  // namespace

bool isBroadcastAddress(std::string_view address) {
  static constexpr std::array<std::string_view, 5> schemes{"http", "https", "mms", "mmsh", "rtsp"};
  return schemeIn(address, schemes);
}

bool isDownloadAddress(std::string_view address) {
  static constexpr std::array<std::string_view, 2> schemes{"http", "https"};
  return schemeIn(address, schemes);
}

}  // namespace zelvarin
