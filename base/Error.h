#pragma once

#include <type_traits>
#include <utility>
#include <variant>

// Failures as values: what happened and its data, never a finished sentence. Each kind of
// failure is a struct of its own in quorl::errors that holds exactly the data its message
// needs, so that no kind can be built with the wrong data.
//
// Each layer declares the kinds it finds beside its code (base/FileErrors.h,
// chart/ChartFileErrors.h, html/PageErrors.h), and its functions fail with an ErrorOf those
// kinds and of the kinds that reach it from the layers below. An error widens by itself into
// one that holds all of its kinds, checked by the compiler, so that a layer passes on what a
// call below it gave without a word. messages/Error.h joins every layer's kinds into the one
// Error that the program puts into words in the user's language, at its edges (the window,
// the commands, the web page) and nowhere else.
namespace quorl {

// Where in a file an error lies: its line, and on a measure line the step whose character is
// wrong; both from 1, 0 where there is none.
struct Place {
    int line = 0;
    int step = 0;

    bool operator==(const Place&) const = default;
};

namespace detail {

template <class Kind, class... Kinds>
inline constexpr bool kOneOf = (std::is_same_v<Kind, Kinds> || ...);

}  // namespace detail

// A failure of one of `Kinds`, and where it lies.
template <class... Kinds>
struct ErrorOf {
    using What = std::variant<Kinds...>;

    // Whether `Kind` is one of this error's kinds.
    template <class Kind>
    static constexpr bool kHolds = detail::kOneOf<std::remove_cvref_t<Kind>, Kinds...>;

    // From any of its kinds, so that `return errors::TooFewLines{3};` reads as what it says.
    template <class Kind>
    requires kHolds<Kind> ErrorOf(Kind kind, Place place = {}) : what(std::in_place_type<Kind>, std::move(kind)), place(place) {}

    // From an error of fewer kinds: every kind it may hold is one of these.
    template <class... Fewer>
    requires(!std::is_same_v<ErrorOf<Fewer...>, ErrorOf> && (detail::kOneOf<Fewer, Kinds...> && ...)) ErrorOf(ErrorOf<Fewer...> fewer)
        : what(std::visit(
              [](auto&& kind) { return What(std::in_place_type<std::remove_cvref_t<decltype(kind)>>, std::forward<decltype(kind)>(kind)); },
              std::move(fewer.what))),
          place(fewer.place)
    {
    }

    template <class Kind>
    requires kHolds<Kind>
    bool is() const { return std::holds_alternative<Kind>(what); }
    template <class Kind>
    requires kHolds<Kind>
    const Kind* as() const { return std::get_if<Kind>(&what); }

    What what;
    Place place;

    bool operator==(const ErrorOf&) const = default;
};

namespace detail {

template <class Error>
inline constexpr bool kIsError = false;
template <class... Kinds>
inline constexpr bool kIsError<ErrorOf<Kinds...>> = true;

template <class Narrow, class Wide>
inline constexpr bool kWidens = false;
template <class... Fewer, class... Kinds>
inline constexpr bool kWidens<ErrorOf<Fewer...>, ErrorOf<Kinds...>> = (kOneOf<Fewer, Kinds...> && ...);

// `Joined`, and then each kind of the errors `Rest` that it does not hold yet, in order.
template <class Joined, class... Rest>
struct Join {
    using Type = Joined;
};
template <class... Kinds, class Next, class... More, class... Rest>
struct Join<ErrorOf<Kinds...>, ErrorOf<Next, More...>, Rest...>
    : Join<std::conditional_t<kOneOf<Next, Kinds...>, ErrorOf<Kinds...>, ErrorOf<Kinds..., Next>>, ErrorOf<More...>, Rest...> {
};
template <class... Kinds, class... Rest>
struct Join<ErrorOf<Kinds...>, ErrorOf<>, Rest...> : Join<ErrorOf<Kinds...>, Rest...> {
};

}  // namespace detail

// Whether `Kind` is one of the kinds of the error `Error`.
template <class Kind, class Error>
concept KindOf = detail::kIsError<Error> && Error::template kHolds<Kind>;

// Whether every kind of the error `Narrow` is one of the kinds of `Wide`: an error that
// widens into `Wide` by itself.
template <class Narrow, class Wide>
concept WidensInto = detail::kWidens<std::remove_cvref_t<Narrow>, Wide>;

// The error of every kind of `Errors`, each kind once: what a layer fails with when it
// passes on the errors of the layers below beside its own.
template <class... Errors>
using JoinedError = typename detail::Join<ErrorOf<>, Errors...>::Type;

}  // namespace quorl
