// The command line and the standard streams on Windows. The console is left as it is: its code
// page is never changed, so that whatever runs after the command (or after Ctrl+C) reads as
// before.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <iostream>

#include "LineBuffer.h"
#include "MessageBytes.h"
#include "ProgramPlatform.h"
#include "WindowsCommandLine.h"
#include "base/FileIo.h"
#include "base/WindowsFileCalls.h"

namespace quorl {
namespace {

// `text` in upper case as file names compare, so that a pattern and a name match in any script.
std::wstring upperCase(const std::wstring& text)
{
    if (text.empty())
        return text;
    std::wstring upper(text.size(), L'\0');
    const int length = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.data(), static_cast<int>(text.size()), upper.data(),
                                       static_cast<int>(upper.size()), nullptr, nullptr, 0);
    return length == static_cast<int>(text.size()) ? upper : text;
}

// The files a pattern with * or ? stands for, sorted, as a shell elsewhere gives them: the
// command prompt leaves that to the program. Only names that match by their long name (the
// search also matches short 8.3 names), and no hidden or system files, as `dir` lists them. A
// pattern that matches nothing stays as it is.
std::vector<std::wstring> expandWildcards(const std::wstring& pattern)
{
    const std::wstring folder(windows::patternFolder(pattern));
    const std::wstring upperPattern = upperCase(pattern);
    constexpr DWORD kNotListed = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    std::vector<std::wstring> matches;
    WIN32_FIND_DATAW found{};
    // A folder too deep for the plain form is searched in its \\?\ form.
    const HANDLE search = ::FindFirstFileW(fileio::systemPath(pattern).c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & kNotListed) && windows::matchesWildcard(upperCase(found.cFileName), upperPattern))
                matches.push_back(folder + found.cFileName);
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    if (matches.empty())
        return {pattern};
    std::sort(matches.begin(), matches.end());
    return matches;
}

// The length of `text` without an unfinished UTF-8 sequence at its end.
std::size_t wholeCharacters(std::string_view text)
{
    std::size_t end = text.size();
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back)
            end = text.size() - back;
        break;
    }
    return end;
}

// The words a command says (its messages, --help): to a console as wide text, which shows
// every character whatever the console's code page; to a file or a pipe in the code page of
// the console the command runs in, which is what PowerShell and `more` decode them with, and
// as UTF-8 with no console at all.
class MessageBuffer : public LineBuffer {
public:
    explicit MessageBuffer(DWORD standardHandle) : handle_(::GetStdHandle(standardHandle))
    {
        DWORD mode = 0;
        console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle_, &mode);
        codePage_ = console_ ? 0 : ::GetConsoleOutputCP();  // 0 without a console
    }
    ~MessageBuffer() override { sync(); }
    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;

protected:
    bool writeOut(std::string& pending) override
    {
        const std::string_view whole = std::string_view(pending).substr(0, wholeCharacters(pending));
        const bool written = console_ ? writeToConsole(whole) : writeBytes(windows::messageBytes(whole, codePage_));
        pending.erase(0, whole.size());
        return written;
    }

private:
    bool writeToConsole(std::string_view text)
    {
        if (text.empty())
            return true;
        const std::wstring wide = pathFromUtf8(text).native();
        for (std::size_t at = 0; at < wide.size();) {
            DWORD wrote = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, 8192));
            if (!::WriteConsoleW(handle_, wide.data() + at, chunk, &wrote, nullptr) || wrote == 0)
                return false;
            at += wrote;
        }
        return true;
    }

    bool writeBytes(std::string_view bytes)
    {
        while (!bytes.empty()) {
            DWORD wrote = 0;
            if (!::WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) || wrote == 0)
                return false;
            bytes.remove_prefix(wrote);
        }
        return true;
    }

    HANDLE handle_;
    bool console_ = false;
    UINT codePage_ = 0;
};

}  // namespace

std::vector<std::string> commandLineArguments(int, char**)
{
    std::vector<std::string> arguments;
    const std::vector<windows::CommandLineArgument> split = windows::splitCommandLine(::GetCommandLineW());
    for (std::size_t i = 1; i < split.size(); ++i) {
        const windows::CommandLineArgument& argument = split[i];
        const bool expand = argument.expandable && !argument.text.starts_with(L"-");
        for (const std::wstring& name : expand ? expandWildcards(argument.text) : std::vector<std::wstring>{argument.text})
            arguments.push_back(utf8Name(std::filesystem::path(name)));
    }
    return arguments;
}

// A console shows every language as wide text; a file or pipe takes the console's code page,
// with "?" for what it cannot hold.
std::string shownLanguage(const std::string& language)
{
    return language;
}

namespace {

// Pages and charts on the standard streams as bytes, without the C runtime's CR LF translation.
class WindowsConsoleStreams final : public ConsoleStreams {
public:
    WindowsConsoleStreams()
    {
        ::_setmode(::_fileno(stdin), _O_BINARY);
        ::_setmode(::_fileno(stdout), _O_BINARY);
    }
    ~WindowsConsoleStreams() override { std::cout.flush(); }
    WindowsConsoleStreams(const WindowsConsoleStreams&) = delete;
    WindowsConsoleStreams& operator=(const WindowsConsoleStreams&) = delete;

    const StandardStreams& streams() const override { return streams_; }

private:
    MessageBuffer textBuffer_{STD_OUTPUT_HANDLE};
    MessageBuffer errorBuffer_{STD_ERROR_HANDLE};
    std::ostream text_{&textBuffer_};
    std::ostream err_{&errorBuffer_};
    StandardStreams streams_{std::cin, std::cout, text_, err_};
};

}  // namespace

std::unique_ptr<ConsoleStreams> openConsoleStreams()
{
    return std::make_unique<WindowsConsoleStreams>();
}

}  // namespace quorl
