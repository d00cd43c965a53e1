/*
 * Asks Windows for the user's display languages and splits its null-separated answer into separate
 * names.
 */
#include <windows.h>

#include <string>

#include "UserLanguages.h"

namespace quorl::messages {

std::vector<std::string> userLanguages()
{
    ULONG count = 0;
    ULONG length = 0;
    // With no buffer, the call only reports the length needed, in characters and with the
    // terminators counted.
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0)
        return {};
    std::wstring names(length, L'\0');
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length))
        return {};
    // "ja-JP\0en-US\0\0": names are ASCII.
    std::vector<std::string> languages;
    // An empty name, two nulls in a row, marks the end of the list.
    for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
        const std::size_t end = names.find(L'\0', at);
        std::string name;
        for (std::size_t i = at; i < end; ++i)
            name += static_cast<char>(names[i]);
        languages.push_back(std::move(name));
        at = end + 1;
    }
    return languages;
}

}  // namespace quorl::messages
