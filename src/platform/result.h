// How a routine reports a failure that has a number: as its return value.
#pragma once

#include <optional>
#include <utility>

namespace etchwork {

// The run-time errors. Programs show these numbers to the user.
enum class Error {
  kOverflow = 6,
  kFileNotFound = 53,
  kDevice = 57,
  kDiskFull = 61,
  kPastEnd = 62,
  kBadFileName = 64,
  kAccessRefused = 70,
  kPathNotFound = 76,
};

constexpr int ErrorNumber(Error error) { return static_cast<int>(error); }

// A value, or the error that stood in its way. Tests true when it holds the value.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Error error) : error_(error) {}

  explicit operator bool() const { return value_.has_value(); }
  Error error() const { return error_; }

  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T&& operator*() && { return *std::move(value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  T value_or(T fallback) const { return value_.value_or(std::move(fallback)); }

 private:
  std::optional<T> value_;
  Error error_{};
};

// Success (`return {};`) or an error. Tests true on success.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(error) {}

  explicit operator bool() const { return !error_.has_value(); }
  Error error() const { return *error_; }

 private:
  std::optional<Error> error_;
};

}  // namespace etchwork
