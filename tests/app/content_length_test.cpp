// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "support/case_names.h"

namespace zelvarin {
namespace {

// Runs header texts through readContentLength and checks what comes back: a length, success
// without a length, or a failure with one fixed text. Each row of the table at the end is one
// test.
struct LengthCase {
  const char* name;
  std::string header;
  bool readable;
  // Compared for readable headers alone. There nullopt means success without a length, as for a
  // header of blanks, while the {} of a refused row is not looked at.
  std::optional<std::int64_t> length;
};

class ContentLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ContentLengthTest, ReadsOneNonNegativeDecimalOrRefuses) {
  const LengthCase& c = GetParam();
  const auto read = readContentLength(c.header);
  // Must stop the test on a mismatch, since *read below needs a success.
  ASSERT_EQ(static_cast<bool>(read), c.readable) << read.error();
  if (c.readable)
    EXPECT_EQ(*read, c.length);
  else
    EXPECT_EQ(read.error(), "the server's Content-Length header is not one length in bytes");
}

// INT64_MAX, 9223372036854775807, passes and one more is refused. A repeated length passes as long
// as its copies agree.
INSTANTIATE_TEST_SUITE_P(
    Headers, ContentLengthTest,
    ::testing::Values(LengthCase{"none", "", true, std::nullopt}, LengthCase{"blanksOnly", "  ", true, std::nullopt},
                      LengthCase{"plain", "300000", true, 300000}, LengthCase{"zero", "0", true, 0},
                      LengthCase{"blanksAround", " \t42 ", true, 42},
                      LengthCase{"twoEqualLines", "300000, 300000", true, 300000},
                      LengthCase{"threeEqualNoBlank", "7,7,7", true, 7},
                      LengthCase{"largestInt64", "9223372036854775807", true, INT64_MAX},
                      LengthCase{"twoThatDiffer", "300000, 300007", false, {}}, LengthCase{"negative", "-5", false, {}},
                      LengthCase{"plusSign", "+5", false, {}}, LengthCase{"text", "many", false, {}},
                      LengthCase{"digitsThenText", "12abc", false, {}}, LengthCase{"fraction", "1.5", false, {}},
                      LengthCase{"emptyInList", "5,", false, {}}, LengthCase{"innerBlank", "1 2", false, {}},
                      LengthCase{"pastInt64", "9223372036854775808", false, {}}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
