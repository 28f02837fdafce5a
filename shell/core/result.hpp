// The one way a fallible operation answers: a value, or an error that says what went wrong and
// where in the source it was found.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/fatal.hpp"
#include "core/source_location.hpp"

namespace zendrava {

struct Error {
  std::string message;
  SourceLocation where;

  // "message (at file:line)", for logs; the page and the start-up report see only the message.
  std::string located() const {
    return message + " (at " + where.file_name() + ":" + std::to_string(where.line()) + ")";
  }
};

// An error raised at the caller's position.
inline Error fail(std::string message, SourceLocation where = SourceLocation::current()) {
  return Error{std::move(message), where};
}

template <class T>
class [[nodiscard]] Result {
  static_assert(!std::is_same_v<std::remove_cvref_t<T>, Error>, "a result holds a value or an error, not both");

 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The error; only when !ok().
  const Error& error() const { return std::get<1>(state_); }

  // The value. An error here ends the process with the runtime's fatal report, placed where
  // value() was called: "called value() on an error result: <message>".
  T& value(SourceLocation where = SourceLocation::current()) & {
    check(where);
    return std::get<0>(state_);
  }
  const T& value(SourceLocation where = SourceLocation::current()) const& {
    check(where);
    return std::get<0>(state_);
  }
  T&& value(SourceLocation where = SourceLocation::current()) && {
    check(where);
    return std::get<0>(std::move(state_));
  }

  // The value, checked the same way (reported here rather than at the caller).
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // The value, or `fallback` on an error.
  T valueOr(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }

 private:
  void check(const SourceLocation& where) const {
    if (!ok()) startupFailure(unexpectedError(error().message), where);
  }
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;  // success
  Result(Error error) : error_(std::move(error)) {}

  bool ok() const { return !error_; }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return *error_; }

  // Ends the process with the runtime's fatal report at the caller's position on an error.
  void value(SourceLocation where = SourceLocation::current()) const {
    if (error_) startupFailure(unexpectedError(error_->message), where);
  }

 private:
  std::optional<Error> error_;
};

}  // namespace zendrava
