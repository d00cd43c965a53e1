#pragma once

// What tests need of errors beyond comparing them whole: the system's reason as a writer or
// reader reports it, a kind of base/ named in a table of cases, and an error in a failure
// message. Without words, so that the tests of every layer can use it, base/'s included.
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "base/FileErrors.h"

namespace quorl {

// The system's reason with the program's own words for it (no words of the system's).
inline SystemError reason(SystemReason reason, int code)
{
    return {reason, code, {}};
}

// The system's reason an error carries; Other for a kind that carries none.
template <class... Kinds>
SystemReason reasonOf(const ErrorOf<Kinds...>& error)
{
    const SystemError* system = systemErrorOf(error);
    return system ? system->reason : SystemReason::Other;
}

// The place of `Kind` among the kinds of FileError: a kind of a file operation as a table of
// cases names it, the same in the error of whichever layer passes it on.
template <KindOf<FileError> Kind>
std::size_t kindIndex()
{
    return FileError::What(std::in_place_type<Kind>).index();
}

// The place of the kind `error` holds among the kinds of FileError, as kindIndex gives it;
// std::variant_npos for a kind of another layer.
template <class... Kinds>
std::size_t kindIndexOf(const ErrorOf<Kinds...>& error)
{
    return std::visit(
        [](const auto& kind) {
            using Kind = std::remove_cvref_t<decltype(kind)>;
            if constexpr (KindOf<Kind, FileError>)
                return kindIndex<Kind>();
            else
                return std::variant_npos;
        },
        error.what);
}

// The name of a type as the sources spell it, where the compiler can tell.
template <class T>
std::string typeName()
{
#if __has_include(<cxxabi.h>)
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    if (status == 0 && name) {
        std::string demangled(name);
        std::free(name);
        return demangled;
    }
#endif
    return typeid(T).name();
}

// An error in a test's failure message: its kind by name, its place, and the system's reason.
template <class... Kinds>
void PrintTo(const ErrorOf<Kinds...>& e, std::ostream* os)
{
    *os << "Error{" << std::visit([](const auto& kind) { return typeName<std::remove_cvref_t<decltype(kind)>>(); }, e.what);
    if (e.place.line)
        *os << ", line " << e.place.line;
    if (e.place.step)
        *os << ", step " << e.place.step;
    if (const SystemError* system = systemErrorOf(e)) {
        *os << " (reason " << static_cast<int>(system->reason) << ", code " << system->code;
        if (!system->text.empty())
            *os << ", \"" << system->text << "\"";
        *os << ")";
    }
    *os << "}";
}

}  // namespace quorl
