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

std::vector<std::string> utf8Arguments(int, char**)
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i) {
        const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(std::max(length, 1)), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), length, nullptr, nullptr);
        argument.resize(argument.size() - 1);  // the terminating zero
        arguments.push_back(std::move(argument));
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
