#pragma once

// Errors as tests expect them, written with designated initializers:
//   Expected{.kind = ErrorKind::TooFewLines, .number = 3}
#include <ostream>
#include <string>

#include "base/Error.h"

namespace quorl {

struct Expected {
    ErrorKind kind{};
    int line = 0;
    long long number = 0;
    long long limit = 0;
    int measure = 0;
    int step = 0;
    char32_t character = 0;
    std::string text;
    FileKind fileKind{};
    TextField field{};
    PageElement element{};
    LineShown shown{};
    SystemError system;
    bool looksLikeUtf8 = false;

    operator Error() const
    {
        Error e(kind);
        e.line = line;
        e.number = number;
        e.limit = limit;
        e.measure = measure;
        e.step = step;
        e.character = character;
        e.text = text;
        e.fileKind = fileKind;
        e.field = field;
        e.element = element;
        e.shown = shown;
        e.system = system;
        e.looksLikeUtf8 = looksLikeUtf8;
        return e;
    }
};

// The system's reason as the writers and readers report it: a kind of the program's own, or
// the system's code and words.
inline SystemError reason(SystemReason reason, int code)
{
    return {reason, code, {}};
}

// Shows an error in a test's failure message, field by field.
inline void PrintTo(const Error& e, std::ostream* os)
{
    *os << "Error{kind " << static_cast<int>(e.kind);
    if (e.line)
        *os << ", line " << e.line;
    if (e.number)
        *os << ", number " << e.number;
    if (e.limit)
        *os << ", limit " << e.limit;
    if (e.measure)
        *os << ", measure " << e.measure;
    if (e.step)
        *os << ", step " << e.step;
    if (e.character)
        *os << ", character U+" << std::hex << static_cast<unsigned>(e.character) << std::dec;
    if (!e.text.empty())
        *os << ", text \"" << e.text << "\"";
    *os << ", fileKind " << static_cast<int>(e.fileKind) << ", field " << static_cast<int>(e.field) << ", element "
        << static_cast<int>(e.element) << ", shown " << static_cast<int>(e.shown) << ", system {" << static_cast<int>(e.system.reason)
        << ", " << e.system.code << ", \"" << e.system.text << "\"}" << (e.looksLikeUtf8 ? ", looks like UTF-8" : "") << "}";
}

}  // namespace quorl
