// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers whose Content-Length decides whether the body can be taken at
// all, for the page source and the download alike.

#include <string>
#include <vector>

#include "support/raw_server.h"

namespace zelvarin::test {

struct FramingCase {
  const char* name;
  std::string contentLength;  // the header line's value, as sent
  bool taken;                 // the body is read; otherwise the answer is refused
};

inline const std::vector<FramingCase>& framingCases() {
  static const std::vector<FramingCase> cases{
      {"TwoLengthsThatDiffer", "60000, 60007", false},
      {"Negative", "-5", false},
      {"Text", "lots", false},
      {"TwoEqualLengthsAreOne", "60000, 60000", true},
  };
  return cases;
}

// The answer: status 200, that Content-Length, 60000 bytes of 'f', then
// the connection closed.
inline std::string framedAnswer(const FramingCase& c) {
  return answerHead("HTTP/1.1 200 OK", {"Content-Type: audio/mpeg", "Content-Length: " + c.contentLength}) +
         std::string(60000, 'f');
}

}  // namespace zelvarin::test
