#include "ProgramMain.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>
#include <vector>

#include "messages/Translations.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, which it builds on
#include <shellapi.h>
#endif

namespace quorl {
namespace {

#ifdef _WIN32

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

std::vector<std::string> utf8Arguments(int, char**)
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
class StandardStreams {
public:
    StandardStreams() : consoleCodePage_(::GetConsoleOutputCP())
    {
        ::SetConsoleOutputCP(CP_UTF8);
        ::_setmode(::_fileno(stdin), _O_BINARY);
        ::_setmode(::_fileno(stdout), _O_BINARY);
    }
    ~StandardStreams()
    {
        std::cout.flush();
        std::cerr.flush();
        ::SetConsoleOutputCP(consoleCodePage_);
    }
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

private:
    UINT consoleCodePage_;
};

#else

std::vector<std::string> utf8Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

struct StandardStreams {};

#endif

}  // namespace

int runCommandLine(int argc, char** argv, CommandFunction command)
{
    const std::vector<std::string> arguments = utf8Arguments(argc, argv);  // as given, before Qt sees them
    [[maybe_unused]] const StandardStreams streams;
    QCoreApplication app(argc, argv);
    translations::install(app, translations::Catalogue::Commands);
    return command(arguments, std::cin, std::cout, std::cerr);
}

}  // namespace quorl
