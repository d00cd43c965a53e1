// The command line and the standard streams on Windows.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, which it builds on
#include <shellapi.h>

#include <algorithm>
#include <iostream>

#include "ProgramPlatform.h"

namespace quorl {
namespace {

std::string utf8(const std::wstring& wide)
{
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), length, nullptr, nullptr);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

// The files a name with * or ? stands for, sorted, as a shell elsewhere gives them: the command
// prompt leaves that to the program. A name that matches nothing stays as it is.
std::vector<std::wstring> expandWildcards(const std::wstring& argument)
{
    if (argument.find_first_of(L"*?") == std::wstring::npos || argument.starts_with(L"-"))
        return {argument};
    const std::size_t slash = argument.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : argument.substr(0, slash + 1);
    std::vector<std::wstring> matches;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(argument.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                matches.push_back(folder + found.cFileName);
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    if (matches.empty())
        return {argument};
    std::sort(matches.begin(), matches.end());
    return matches;
}

}  // namespace

std::vector<std::string> commandLineArguments(int, char**)
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i) {
        for (const std::wstring& name : expandWildcards(wide[i]))
            arguments.push_back(utf8(name));
    }
    ::LocalFree(wide);
    return arguments;
}

// Messages in UTF-8 read right in a console; the page and the chart pass through unchanged.
struct ConsoleStreams::Parts {
    Parts() : consoleCodePage(::GetConsoleOutputCP())
    {
        ::SetConsoleOutputCP(CP_UTF8);
        ::_setmode(::_fileno(stdin), _O_BINARY);
        ::_setmode(::_fileno(stdout), _O_BINARY);
    }
    ~Parts()
    {
        std::cout.flush();
        std::cerr.flush();
        ::SetConsoleOutputCP(consoleCodePage);
    }

    UINT consoleCodePage;
    StandardStreams streams{std::cin, std::cout, std::cout, std::cerr};
};

ConsoleStreams::ConsoleStreams() : parts_(std::make_unique<Parts>()) {}

ConsoleStreams::~ConsoleStreams() = default;

const StandardStreams& ConsoleStreams::streams() const
{
    return parts_->streams;
}

}  // namespace quorl
