// SPDX-License-Identifier: GPL-3.0-or-later
// The result of a step that can fail: its value, or the failure's text for
// the user.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace zelvarin {

// A failure: the text that tells the user what failed. Converts to a failed
// Result of any type, so a step can hand on another step's failure as it is.
struct Failure {
  std::string error;
};

// What a step that can fail hands back: its value (nothing for Result<void>),
// or a failure with the text that tells the user what failed. A failure
// always has its text, so no caller has to guess whether an empty string
// meant success or whether an out-parameter was filled. (std::expected is
// not there in C++20.)
template <class T = void>
class [[nodiscard]] Result {
 public:
  static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
  static Result failure(std::string error) { return Result(std::in_place_index<1>, std::move(error)); }
  Result(Failure failure) : Result(std::in_place_index<1>, std::move(failure.error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value; only after a success.
  const T& value() const& {
    assert(ok());
    return std::get<0>(state_);
  }
  T& value() & {
    assert(ok());
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(state_));
  }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // The failure's text; empty after a success.
  const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<1>(state_);
  }
  // The failure, to hand on as another Result's.
  Failure failed() const { return Failure{error()}; }

 private:
  template <std::size_t I, class V>
  Result(std::in_place_index_t<I> index, V&& v) : state_(index, std::forward<V>(v)) {}

  std::variant<T, std::string> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  static Result success() { return Result(); }
  static Result failure(std::string error) { return Result(std::move(error)); }
  Result(Failure failure) : error_(std::move(failure.error)) {}

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }

  // The failure's text; empty after a success.
  const std::string& error() const {
    static const std::string none;
    return error_ ? *error_ : none;
  }
  Failure failed() const { return Failure{error()}; }

 private:
  Result() = default;
  explicit Result(std::string error) : error_(std::move(error)) {}

  std::optional<std::string> error_;
};

}  // namespace zelvarin
