// Whole-file reads and writes with the Windows calls: wide paths, so that names in Japanese
// work, and the same rules as on other systems (FileIo.h).
#include "FileIo.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "FileIoShared.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;

SystemError systemError(DWORD error)
{
    SystemReason reason = SystemReason::Other;
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE: reason = SystemReason::NotFound; break;
    case ERROR_ACCESS_DENIED: reason = SystemReason::AccessDenied; break;
    case ERROR_WRITE_PROTECT: reason = SystemReason::ReadOnlyFileSystem; break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: reason = SystemReason::DiskFull; break;
    case ERROR_FILE_TOO_LARGE: reason = SystemReason::FileTooLarge; break;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: reason = SystemReason::NameTooLong; break;
    case ERROR_DIRECTORY: reason = SystemReason::NotAFolder; break;
    case ERROR_CANT_RESOLVE_FILENAME: reason = SystemReason::TooManyLinks; break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_USER_MAPPED_FILE: reason = SystemReason::InUse; break;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_NOT_READY: reason = SystemReason::InputOutput; break;
    default: break;
    }
    SystemError system{reason, static_cast<int>(error), {}};
    if (reason == SystemReason::Other) {
        // The system's own words, in the user's language.
        wchar_t* words = nullptr;
        const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                              nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
        if (length > 0) {
            std::wstring text(words, length);
            while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.'))
                text.pop_back();
            const std::u8string utf8 = fs::path(text).u8string();
            system.text.assign(utf8.begin(), utf8.end());
        }
        ::LocalFree(words);
    }
    return system;
}

// An error of `Kind` with the system's reason for `error`.
template <class Kind>
Error failure(DWORD error = ::GetLastError())
{
    return Kind{systemError(error)};
}

Error notAnOrdinaryFile(FileKind kind)
{
    return errors::NotAnOrdinaryFile{kind};
}

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle()
    {
        if (valid())
            ::CloseHandle(handle_);
    }
    Handle(Handle&& other) noexcept : handle_(other.handle_) { other.handle_ = INVALID_HANDLE_VALUE; }
    Handle& operator=(Handle&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes now, so that a failure of the close itself can be reported.
    bool close()
    {
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What a name stands for: nothing yet, a folder, an ordinary file on disk, or a character
// device or pipe (NUL, CON, \\.\pipe\...).
enum class Target { Missing, Folder, OrdinaryFile, Stream, Other };

struct Looked {
    Target target;
    DWORD attributes;
};

Result<Looked> lookAt(const fs::path& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return Looked{Target::Missing, 0};
        // Devices such as NUL have no attributes on every version; they are found by opening.
        Handle device(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
        if (!device.valid())
            return failure<errors::CannotOpen>(error);
        const DWORD type = ::GetFileType(device.get());
        return Looked{type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE ? Target::Stream : Target::Other, 0};
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return Looked{Target::Folder, attributes};
    Handle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid())
        return Looked{Target::OrdinaryFile, attributes};  // its type shows when it is opened for real
    const DWORD type = ::GetFileType(file.get());
    if (type == FILE_TYPE_DISK)
        return Looked{Target::OrdinaryFile, attributes};
    return Looked{type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE ? Target::Stream : Target::Other, attributes};
}

Result<std::string> readUntilEnd(HANDLE file, std::uint64_t sizeLimit, std::string content, bool stream)
{
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)  // a pipe's writer has gone: its end
                return content;
            return failure<errors::CannotRead>(error);
        }
        if (got == 0)
            return content;
        if (std::optional<Error> full = fileio::appendWithin(content, {buffer, got}, sizeLimit, stream))
            return *full;
    }
}

Status writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD wrote = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!::WriteFile(file, bytes.data(), chunk, &wrote, nullptr))
            return failure<errors::CannotWrite>();
        bytes.remove_prefix(wrote);
    }
    return Done{};
}

Result<Written> writeIntoStream(const fs::path& path, std::string_view bytes)
{
    Handle stream(::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!stream.valid())
        return failure<errors::CannotOpen>();
    if (Status written = writeAll(stream.get(), bytes); !written)
        return written.error();
    return Written{};
}

// Rewrites an existing file where it stands: for folders that allow no new files beside it.
Result<Written> writeInPlace(const fs::path& target, std::string_view bytes, const Error& creationError)
{
    Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid())
        return creationError;
    const auto incomplete = [](DWORD error) { return failure<errors::RewriteInPlaceFailed>(error); };
    if (Status written = writeAll(file.get(), bytes); !written)
        return incomplete(static_cast<DWORD>(systemErrorOf(written.error())->code));
    if (!::SetEndOfFile(file.get()) || !::FlushFileBuffers(file.get()) || !file.close())
        return incomplete(::GetLastError());
    return Written{};
}

// Puts `bytes` in place of the ordinary file `target`, or makes it, all or nothing.
Result<Written> replaceFile(const fs::path& target, std::string_view bytes, bool exists, DWORD attributes = 0)
{
    const fs::path folder = fileio::folderOf(target);
    // Another program that holds the file open (an editor, a browser showing the page) would
    // make the last step fail: that is said before anything is written.
    if (exists) {
        Handle probe(::CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
        if (!probe.valid() && ::GetLastError() == ERROR_SHARING_VIOLATION)
            return failure<errors::CannotOpen>(ERROR_SHARING_VIOLATION);
    }

    Handle temporary;
    DWORD creationError = 0;
    const std::optional<fs::path> created = fileio::createTemporaryFile(folder, [&](const fs::path& name) {
        temporary = Handle(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        creationError = ::GetLastError();
        return temporary.valid() ? fileio::Attempt::Made
                                 : creationError == ERROR_FILE_EXISTS ? fileio::Attempt::NameTaken : fileio::Attempt::Failed;
    });
    if (!created) {
        const Error cannotCreate = errors::CannotCreate{folder, systemError(creationError)};
        if (exists && creationError == ERROR_ACCESS_DENIED)
            return writeInPlace(target, bytes, cannotCreate);
        return cannotCreate;
    }
    const fs::path& temporaryName = *created;

    auto fail = [&](Error error) -> Result<Written> {
        temporary = Handle();
        ::DeleteFileW(temporaryName.c_str());
        return error;
    };
    if (Status written = writeAll(temporary.get(), bytes); !written)
        return fail(written.error());
    if (!::FlushFileBuffers(temporary.get()) || !temporary.close())
        return fail(failure<errors::CannotWriteToDisk>());
    // ReplaceFileW keeps the old file's attributes, security and times of creation; a new file
    // is moved into place. Either way the name changes over only once the bytes are on disk.
    const bool replaced = exists ? ::ReplaceFileW(target.c_str(), temporaryName.c_str(), nullptr,
                                                  REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr) != 0
                                 : ::MoveFileExW(temporaryName.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced)
        return fail(failure<errors::CannotReplace>());
    // The attributes once more: not every implementation of ReplaceFileW carries them over.
    if (exists)
        ::SetFileAttributesW(target.c_str(), attributes);
    return Written{};
}

}  // namespace

Result<std::string> readWholeFile(const fs::path& path, Readable readable, std::uint64_t sizeLimit)
{
    if (std::optional<Error> bad = fileio::badFileName(path))
        return *bad;
    const Result<Looked> looked = lookAt(path);
    if (!looked)
        return looked.error();
    switch (looked.value().target) {
    case Target::Missing: return failure<errors::CannotOpen>(ERROR_FILE_NOT_FOUND);
    case Target::Folder: return notAnOrdinaryFile(FileKind::Folder);
    case Target::Other: return notAnOrdinaryFile(FileKind::Other);
    case Target::Stream:
        if (readable != Readable::FilesAndStreams)
            return notAnOrdinaryFile(FileKind::Device);
        break;
    case Target::OrdinaryFile: break;
    }
    const bool stream = looked.value().target == Target::Stream;
    Handle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid())
        return failure<errors::CannotOpen>();
    std::string content;
    if (!stream) {
        if (::GetFileType(file.get()) != FILE_TYPE_DISK)  // it changed since it was looked at
            return notAnOrdinaryFile(FileKind::Other);
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(file.get(), &size))
            return failure<errors::CannotRead>();
        if (static_cast<std::uint64_t>(size.QuadPart) > sizeLimit)
            return fileio::tooLarge(false, static_cast<std::uint64_t>(size.QuadPart), sizeLimit);
        content.reserve(static_cast<std::size_t>(size.QuadPart));
    }
    return readUntilEnd(file.get(), sizeLimit, std::move(content), stream);
}

Result<Written> writeWholeFile(const fs::path& path, std::string_view bytes)
{
    if (std::optional<Error> bad = fileio::badFileName(path))
        return *bad;
    const Result<Looked> looked = lookAt(path);
    if (!looked)
        return looked.error();
    switch (looked.value().target) {
    case Target::Missing: return replaceFile(path, bytes, false);
    case Target::Folder: return notAnOrdinaryFile(FileKind::Folder);
    case Target::Other: return notAnOrdinaryFile(FileKind::Other);
    case Target::Stream: return writeIntoStream(path, bytes);
    case Target::OrdinaryFile: break;
    }
    if (looked.value().attributes & FILE_ATTRIBUTE_READONLY)
        return errors::WriteProtected{};
    // A symbolic link is written through: the bytes go to the file it names.
    std::error_code error;
    const fs::path target = fs::is_symlink(path, error) ? fs::canonical(path, error) : path;
    return replaceFile(target.empty() ? path : target, bytes, true, looked.value().attributes);
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    const auto identity = [](const fs::path& path, BY_HANDLE_FILE_INFORMATION& info) {
        Handle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        return file.valid() && ::GetFileInformationByHandle(file.get(), &info);
    };
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return identity(a, first) && identity(b, second) && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

bool isOrdinaryFile(const fs::path& path)
{
    const Result<Looked> looked = lookAt(path);
    return looked && looked.value().target == Target::OrdinaryFile;
}

}  // namespace quorl
