#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "base/Error.h"

namespace quorl {

// Either a value or an error of the kinds `Error` holds. Small on purpose: checked with
// `if (!result)`, then `value()` or `error()`; reading the wrong one is a programming error.
// It takes the error, or the result, of a call that fails in fewer ways as it stands.
template <class T, class Error>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}
    template <KindOf<Error> Kind>
    Result(Kind kind) : Result(Error(std::move(kind)))
    {
    }
    template <class Fewer>
    requires(WidensInto<Fewer, Error> && !std::is_same_v<Fewer, Error>) Result(Fewer error) : Result(Error(std::move(error))) {}
    template <class Fewer>
    requires(WidensInto<Fewer, Error> && !std::is_same_v<Fewer, Error>) Result(Result<T, Fewer> other)
        : Result(other ? Result(std::move(other).value()) : Result(Error(other.error())))
    {
    }

    explicit operator bool() const { return state_.index() == 0; }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

struct Done {};

// The result of an operation that yields nothing but may fail.
template <class Error>
using Status = Result<Done, Error>;

}  // namespace quorl
