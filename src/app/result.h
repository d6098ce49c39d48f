// SPDX-License-Identifier: GPL-3.0-or-later
// The result of a step that can fail: nothing, or the failure's text for the
// user.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zelvarin {

// What a step that can fail hands back: success, or a failure with the text
// that tells the user what failed. A failure always has its text, so no
// caller has to guess whether an empty string meant success.
class [[nodiscard]] Result {
 public:
  static Result success() { return Result(); }
  static Result failure(std::string error) { return Result(std::move(error)); }

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }

  // The failure's text; empty after a success.
  const std::string& error() const {
    static const std::string none;
    return error_ ? *error_ : none;
  }

 private:
  Result() = default;
  explicit Result(std::string error) : error_(std::move(error)) {}

  std::optional<std::string> error_;
};

}  // namespace zelvarin
