// What an error can be made from, checked by the compiler: one of its own kinds, or an error
// whose kinds are all its own, and nothing else, so that a wrong argument fails where it is
// written rather than deep inside std::variant. Tried on base/'s own kinds and on layers of
// this test's own.
#include "base/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "base/FileErrors.h"
#include "base/Result.h"
#include "support/ErrorValues.h"

namespace quorl {
namespace {

static_assert(KindOf<errors::CannotWrite, FileError>);
static_assert(KindOf<const errors::CannotWrite&, FileError>);
static_assert(!KindOf<int, FileError>);
static_assert(!KindOf<std::string, FileError>);
static_assert(!KindOf<SystemError, FileError>);
static_assert(!KindOf<FileError, FileError>);
static_assert(!KindOf<errors::CannotWrite, int>);

static_assert(std::is_constructible_v<FileError, errors::CannotWrite>);
static_assert(std::is_constructible_v<FileError, errors::FileTooLarge, Place>);
static_assert(!std::is_constructible_v<FileError, int>);
static_assert(!std::is_constructible_v<FileError, SystemError>);
static_assert(std::is_constructible_v<Status<FileError>, errors::WriteProtected>);
static_assert(!std::is_constructible_v<Status<FileError>, int>);
static_assert(!std::is_constructible_v<Result<std::string, FileError>, int>);

// Two layers of this test's own: a lower one with one kind, and one above it that passes the
// lower one's errors on beside its own.
struct Low {
    int number = 0;
    bool operator==(const Low&) const = default;
};
struct High {
    std::string text;
    bool operator==(const High&) const = default;
};
struct Other {
    bool operator==(const Other&) const = default;
};
using LowError = ErrorOf<Low>;
using HighError = JoinedError<LowError, ErrorOf<High, Low>>;
using OtherError = ErrorOf<Other>;
using EveryError = JoinedError<HighError, OtherError, FileError, LowError>;

// Each kind once, in the order the errors name them.
static_assert(std::is_same_v<HighError, ErrorOf<Low, High>>);
static_assert(std::is_same_v<JoinedError<OtherError, HighError>, ErrorOf<Other, Low, High>>);
static_assert(std::variant_size_v<EveryError::What> == 3 + std::variant_size_v<FileError::What>);

// An error widens into one that holds all of its kinds, and into no other.
static_assert(WidensInto<LowError, HighError>);
static_assert(WidensInto<HighError, HighError>);
static_assert(WidensInto<FileError, EveryError>);
static_assert(!WidensInto<HighError, LowError>);
static_assert(!WidensInto<OtherError, HighError>);
static_assert(!WidensInto<int, HighError>);
static_assert(std::is_convertible_v<LowError, HighError>);
static_assert(!std::is_convertible_v<HighError, LowError>);
static_assert(!std::is_constructible_v<HighError, OtherError>);
static_assert(!std::is_constructible_v<FileError, EveryError>);
static_assert(!std::is_constructible_v<LowError, High>);

// So does a result, of the same value.
static_assert(std::is_convertible_v<Result<int, LowError>, Result<int, HighError>>);
static_assert(std::is_convertible_v<LowError, Result<int, HighError>>);
static_assert(std::is_convertible_v<High, Result<int, HighError>>);
static_assert(!std::is_constructible_v<Result<int, LowError>, Result<int, HighError>>);
static_assert(!std::is_constructible_v<Result<int, HighError>, Result<long, LowError>>);
static_assert(!std::is_constructible_v<Result<int, HighError>, OtherError>);
static_assert(!std::is_constructible_v<Result<int, HighError>, Other>);

Result<int, LowError> lowCall(bool fails)
{
    if (fails)
        return LowError{Low{7}, {.line = 3, .step = 2}};
    return 12;
}

// A layer passes on what a call below it gave as it stands.
Result<int, HighError> highCall(bool lowFails)
{
    return lowCall(lowFails);
}

TEST(WidenedError, KeepsItsKindItsDataAndItsPlace)
{
    const HighError widened = LowError{Low{7}, {.line = 3, .step = 2}};
    const EveryError wider = widened;

    EXPECT_EQ(widened, HighError(Low{7}, {.line = 3, .step = 2}));
    ASSERT_TRUE(wider.is<Low>());
    EXPECT_EQ(wider.as<Low>()->number, 7);
    EXPECT_EQ(wider.as<High>(), nullptr);
    EXPECT_EQ(wider.place, (Place{.line = 3, .step = 2}));
}

TEST(WidenedError, CarriesTheSystemsReasonAlong)
{
    const EveryError wider = FileError{errors::CannotWrite{reason(SystemReason::DiskFull, 28)}};

    EXPECT_EQ(reasonOf(wider), SystemReason::DiskFull);
    EXPECT_EQ(systemErrorOf(EveryError{Other{}}), nullptr);
    EXPECT_EQ(kindIndexOf(wider), kindIndex<errors::CannotWrite>());
    EXPECT_EQ(kindIndexOf(EveryError{High{"x"}}), std::variant_npos);
}

TEST(WidenedResult, KeepsTheValueOrTheError)
{
    const Result<int, HighError> value = highCall(false);
    const Result<int, HighError> failure = highCall(true);

    ASSERT_TRUE(value);
    EXPECT_EQ(value.value(), 12);
    ASSERT_FALSE(failure);
    EXPECT_EQ(failure.error(), HighError(Low{7}, {.line = 3, .step = 2}));
}

}  // namespace
}  // namespace quorl
