#pragma once

// What tests need of errors beyond comparing them whole: the system's reason as a writer or
// reader reports it, a kind named in a table of cases, and an error in a failure message.
#include <ostream>
#include <string>

#include "base/Error.h"
#include "messages/ErrorText.h"

namespace quorl {

// The system's reason with the program's own words for it (no words of the system's).
inline SystemError reason(SystemReason reason, int code)
{
    return {reason, code, {}};
}

// The system's reason an error carries; Other for a kind that carries none.
inline SystemReason reasonOf(const Error& error)
{
    const SystemError* system = systemErrorOf(error);
    return system ? system->reason : SystemReason::Other;
}

// The place of `Kind` among the kinds of error: a kind as a table of cases names it.
template <ErrorKind Kind>
std::size_t kindIndex()
{
    return ErrorData(std::in_place_type<Kind>).index();
}

// An error in a test's failure message: its place and its English words.
inline void PrintTo(const Error& e, std::ostream* os)
{
    *os << "Error{kind " << e.what.index();
    if (e.place.line)
        *os << ", line " << e.place.line;
    if (e.place.step)
        *os << ", step " << e.place.step;
    *os << ": " << messages::describe(e, messages::Words::english(messages::Register::Commands));
    if (const SystemError* system = systemErrorOf(e))
        *os << " (reason " << static_cast<int>(system->reason) << ", code " << system->code << ")";
    *os << "}";
}

}  // namespace quorl
