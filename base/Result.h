#pragma once

#include <utility>
#include <variant>

#include "base/Error.h"

namespace quorl {

// Either a value or an Error. Small on purpose: checked with `if (!result)`, then
// `value()` or `error()`; reading the wrong one is a programming error.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}
    template <ErrorKind Kind>
    Result(Kind kind) : state_(Error(std::move(kind)))
    {
    }

    explicit operator bool() const { return std::holds_alternative<T>(state_); }

    const T& value() const& { return std::get<T>(state_); }
    T& value() & { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const Error& error() const { return std::get<Error>(state_); }

private:
    std::variant<T, Error> state_;
};

struct Done {};

// The result of an operation that yields nothing but may fail.
using Status = Result<Done>;

}  // namespace quorl
