// SPDX-License-Identifier: GPL-3.0-or-later
// A Content-Length header as a server may send it. Input: the header's value.

#include <string>

#include "app/content_length.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvarin;
  const std::string_view header(reinterpret_cast<const char*>(data), size);
  const auto read = readContentLength(header);
  if (!read) {
    FUZZ_CHECK(read.error() == "the server's Content-Length header is not one length in bytes");
    return 0;
  }
  if (!*read) {
    // Nothing announced: only blanks.
    FUZZ_CHECK(header.find_first_not_of(" \t") == std::string_view::npos);
    return 0;
  }
  const std::int64_t length = **read;
  FUZZ_CHECK(length >= 0);
  // What was read is what its own digits say, alone or repeated.
  const std::string digits = std::to_string(length);
  const auto again = readContentLength(digits + ", " + digits);
  FUZZ_CHECK(again && *again == *read);
  // The header holds digits, commas and blanks only.
  FUZZ_CHECK(header.find_first_not_of("0123456789, \t") == std::string_view::npos);
  // One more, different value makes it no length at all.
  FUZZ_CHECK(!readContentLength(std::string(header) + "," + std::to_string(length == 0 ? 1 : length - 1)));
  return 0;
}
