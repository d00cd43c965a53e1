// What an Error can be made from, checked by the compiler: an error kind and nothing else, so
// that a wrong argument fails where it is written rather than deep inside std::variant.
#include "base/Error.h"

#include <string>
#include <type_traits>

#include "base/Result.h"

namespace quorl {
namespace {

static_assert(ErrorKind<errors::TooFewLines>);
static_assert(ErrorKind<const errors::CannotWrite&>);
static_assert(!ErrorKind<int>);
static_assert(!ErrorKind<std::string>);
static_assert(!ErrorKind<SystemError>);
static_assert(!ErrorKind<Error>);

static_assert(std::is_constructible_v<Error, errors::TooFewLines>);
static_assert(std::is_constructible_v<Error, errors::MeasureLineTooShort, Place>);
static_assert(!std::is_constructible_v<Error, int>);
static_assert(!std::is_constructible_v<Error, SystemError>);
static_assert(std::is_constructible_v<Status, errors::WriteProtected>);
static_assert(!std::is_constructible_v<Status, int>);
static_assert(!std::is_constructible_v<Result<std::string>, int>);

}  // namespace
}  // namespace quorl
