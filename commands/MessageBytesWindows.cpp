#include "MessageBytes.h"

#include <windows.h>

#include "base/FileIo.h"

namespace quorl::windows {

std::string messageBytes(std::string_view message, unsigned codePage)
{
    if (codePage == 0 || codePage == CP_UTF8 || message.empty())
        return std::string(message);
    // A character beyond the Basic Multilingual Plane is two UTF-16 units, which the conversion
    // would give a "?" each: it is one character, and no console code page holds it.
    const std::filesystem::path text = pathFromUtf8(message);
    std::wstring wide;
    for (const wchar_t unit : text.native()) {
        if (unit >= 0xDC00 && unit <= 0xDFFF && !wide.empty() && wide.back() >= 0xD800 && wide.back() <= 0xDBFF)
            wide.back() = L'?';
        else
            wide += unit;
    }
    // No best fit: a character the code page lacks shows as "?", not as a look-alike that
    // means something else (¥ for \, say). Some code pages take no flags at all.
    DWORD flags = WC_NO_BEST_FIT_CHARS;
    const char* fallback = "?";
    int size = ::WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, fallback, nullptr);
    if (size == 0 && (::GetLastError() == ERROR_INVALID_FLAGS || ::GetLastError() == ERROR_INVALID_PARAMETER)) {
        flags = 0;
        fallback = nullptr;
        size = ::WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, fallback, nullptr);
    }
    if (size == 0)
        return std::string(message);  // a code page Windows cannot convert to: UTF-8 is the best guess
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), bytes.data(), size, fallback, nullptr);
    return bytes;
}

}  // namespace quorl::windows
