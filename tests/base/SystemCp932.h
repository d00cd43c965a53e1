#pragma once

// The system's own code page 932 converter, one character at a time: iconv's CP932 on Linux,
// Windows' code page 932 on Windows. The program converts with its own tables; the tests hold
// them against this.
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include "base/Iconv.h"
#endif

namespace quorl::test_support::system932 {

#ifdef _WIN32

inline std::optional<char32_t> decode(std::string_view bytes)
{
    wchar_t units[4];
    const int count = ::MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), units, 4);
    if (count != 1)
        return std::nullopt;
    return static_cast<char32_t>(units[0]);
}

// What the system writes for `codePoint`, without a best-fit stand-in or the default character.
inline std::optional<std::string> encodeOneWay(char32_t codePoint)
{
    const wchar_t unit = static_cast<wchar_t>(codePoint);
    char bytes[4];
    BOOL usedDefault = FALSE;
    const int count = ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, 4, nullptr, &usedDefault);
    if (count <= 0 || usedDefault)
        return std::nullopt;
    return std::string(bytes, static_cast<std::size_t>(count));
}

#else

inline std::optional<char32_t> decode(std::string_view bytes)
{
    static Iconv decoder("UTF-16BE", "CP932");
    const std::optional<std::string> unit = decoder.convert(bytes);
    if (!unit || unit->size() != 2)
        return std::nullopt;
    return static_cast<char32_t>((static_cast<unsigned char>((*unit)[0]) << 8) | static_cast<unsigned char>((*unit)[1]));
}

inline std::optional<std::string> encodeOneWay(char32_t codePoint)
{
    static Iconv encoder("CP932", "UTF-16BE");
    const char unit[] = {static_cast<char>(codePoint >> 8), static_cast<char>(codePoint & 0xFF)};
    return encoder.convert(std::string_view(unit, 2));
}

#endif

// What the system writes for `codePoint` when the bytes read back as the same character (a
// file must give back what was written), or nothing.
inline std::optional<std::string> encode(char32_t codePoint)
{
    std::optional<std::string> bytes = encodeOneWay(codePoint);
    if (!bytes || decode(*bytes) != codePoint)
        return std::nullopt;
    return bytes;
}

}  // namespace quorl::test_support::system932
