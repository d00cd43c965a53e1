// The command line and the standard streams on Windows. The console is left as it is: its code
// page is never changed, so that whatever runs after the command (or after Ctrl+C) reads as
// before.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <streambuf>

#include "ProgramPlatform.h"
#include "WindowsCommandLine.h"
#include "base/FileIo.h"

namespace quorl {
namespace {

// The files a pattern with * or ? stands for, sorted, as a shell elsewhere gives them: the
// command prompt leaves that to the program. A pattern that matches nothing stays as it is.
std::vector<std::wstring> expandWildcards(const std::wstring& pattern)
{
    const std::wstring folder(windows::patternFolder(pattern));
    std::vector<std::wstring> matches;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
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
// every character whatever the console's code page; anywhere else, a file or a pipe, as their
// UTF-8 bytes. Written out line by line.
class MessageBuffer : public std::streambuf {
public:
    explicit MessageBuffer(DWORD standardHandle) : handle_(::GetStdHandle(standardHandle))
    {
        DWORD mode = 0;
        console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle_, &mode);
    }
    ~MessageBuffer() override { sync(); }
    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        pending_ += traits_type::to_char_type(c);
        if (c == '\n')
            sync();
        return c;
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending_.append(text, static_cast<std::size_t>(count));
        if (std::memchr(text, '\n', static_cast<std::size_t>(count)))
            sync();
        return count;
    }

    int sync() override
    {
        const std::size_t whole = console_ ? wholeCharacters(pending_) : pending_.size();
        const bool written = console_ ? writeToConsole(std::string_view(pending_).substr(0, whole))
                                      : writeBytes(std::string_view(pending_).substr(0, whole));
        pending_.erase(0, whole);
        return written ? 0 : -1;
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
    std::string pending_;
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

// A console shows every language as wide text, and a file takes UTF-8.
std::string shownLanguage(const std::string& language)
{
    return language;
}

// Pages and charts on the standard streams as bytes, without the C runtime's CR LF translation.
struct ConsoleStreams::Parts {
    Parts()
    {
        ::_setmode(::_fileno(stdin), _O_BINARY);
        ::_setmode(::_fileno(stdout), _O_BINARY);
    }
    ~Parts() { std::cout.flush(); }

    MessageBuffer textBuffer{STD_OUTPUT_HANDLE};
    MessageBuffer errorBuffer{STD_ERROR_HANDLE};
    std::ostream text{&textBuffer};
    std::ostream err{&errorBuffer};
    StandardStreams streams{std::cin, std::cout, text, err};
};

ConsoleStreams::ConsoleStreams() : parts_(std::make_unique<Parts>())
{
}

ConsoleStreams::~ConsoleStreams() = default;

const StandardStreams& ConsoleStreams::streams() const
{
    return parts_->streams;
}

}  // namespace quorl
