// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zelvarin {
namespace {

Result<int> half(int n) {
  if (n % 2 != 0) return Result<int>::failure(std::to_string(n) + " is odd");
  return Result<int>::success(n / 2);
}

// A step that hands on the failure of the one it took.
Result<std::string> halfText(int n) {
  const Result<int> halved = half(n);
  if (!halved) return halved.failed();
  return Result<std::string>::success(std::to_string(*halved));
}

TEST(Result, HoldsTheValueOrTheFailureText) {
  const Result<int> ok = half(8);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok.value(), 4);
  EXPECT_EQ(ok.error(), "");

  const Result<int> odd = half(7);
  ASSERT_FALSE(odd);
  EXPECT_EQ(odd.error(), "7 is odd");
}

// A text value and a failure text are both strings: which one it is must
// not depend on the words.
TEST(Result, AStringValueIsNeverTakenForAFailure) {
  const Result<std::string> empty = Result<std::string>::success("");
  EXPECT_TRUE(empty);
  EXPECT_EQ(*empty, "");
  const Result<std::string> failed = Result<std::string>::failure("");
  EXPECT_FALSE(failed);

  EXPECT_EQ(*halfText(10), "5");
  EXPECT_EQ(halfText(3).error(), "3 is odd");
}

TEST(Result, AMoveOnlyValueMovesOut) {
  Result<std::unique_ptr<int>> made = Result<std::unique_ptr<int>>::success(std::make_unique<int>(3));
  const std::unique_ptr<int> taken = std::move(made).value();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 3);
}

TEST(Result, VoidResultTellsOnlyWhetherAndWhy) {
  EXPECT_TRUE(Result<>::success());
  const Result<> failed = Result<>::failure("disk full");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.error(), "disk full");
  const Result<> handedOn = failed.failed();
  EXPECT_EQ(handedOn.error(), "disk full");
}

}  // namespace
}  // namespace zelvarin
