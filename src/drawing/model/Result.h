#pragma once
// A value, or the reason there is none: what each stage of reading a drawing gives, so that a
// refusal carries its words from where it was found to the message the user sees.
#include <optional>
#include <string>
#include <utility>

template <typename T>
class Result {
public:
  Result(T value) : value_(std::move(value)) {}
  static Result Refused(std::string reason) {
    Result r;
    r.reason_ = std::move(reason);
    return r;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // Why there is no value; empty when there is one.
  const std::string& reason() const { return reason_; }

private:
  Result() = default;
  std::optional<T> value_;
  std::string reason_;
};
