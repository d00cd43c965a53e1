// Whole-file reads and writes with the Windows calls: wide paths, so that names in Japanese
// work, \\?\ paths past MAX_PATH, and the same rules as on other systems (FileIo.h). A written
// file is put in place with ReplaceFileW, which keeps what Windows keeps of a file (its
// attributes, security and creation time), with the old file under a backup name until the
// new one has its name, so that no failure loses both. Brief holds on the files by virus
// scanners, the search indexer and sync clients are waited out.
#include "FileIo.h"

#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "FileIoShared.h"
#include "WindowsFileCalls.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using fileio::WindowsFileCalls;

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
        // The system's own words, in the user's language, without the full stop of a sentence
        // (Windows' Japanese messages end in 。).
        wchar_t* words = nullptr;
        const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                              nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
        if (length > 0) {
            std::wstring text(words, length);
            while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.' || text.back() == L'\u3002'))
                text.pop_back();
            system.text = utf8Name(fs::path(text));
        }
        ::LocalFree(words);
    }
    return system;
}

// An error of `Kind` with the system's reason for `error`.
template <class Kind>
FileError failure(DWORD error = ::GetLastError())
{
    return Kind{systemError(error)};
}

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle()
    {
        if (valid())
            ::CloseHandle(handle_);
    }
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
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

Handle openFile(const fs::path& path, DWORD access, DWORD flags = 0)
{
    return Handle(::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr));
}

// How long another program's hold on a file is waited out: the pauses grow from 10 ms to a
// quarter of a second, until the write's patience is used up.
class Patience {
public:
    explicit Patience(std::chrono::milliseconds patience) : end_(std::chrono::steady_clock::now() + patience) {}

    // Pauses and says true when there is time left for another try.
    bool waitMore()
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end_)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - now);
        ::Sleep(static_cast<DWORD>(std::min(pause_, left).count()));
        pause_ = std::min(pause_ * 2, std::chrono::milliseconds(250));
        return true;
    }

private:
    std::chrono::steady_clock::time_point end_;
    std::chrono::milliseconds pause_{10};
};

// The errors another program's brief hold on a file gives, which pass when it lets go.
bool isHeldByAnotherProgram(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_USER_MAPPED_FILE;
}

// Runs `call` until it succeeds, fails for another reason than a hold, or patience runs out.
// ERROR_ACCESS_DENIED is also what a lasting refusal gives (the user's rights, Controlled
// Folder Access): when it comes twice in a row and `held()` finds no file held, it is reported
// at once. Gives 0 on success, else the last error.
template <class Call, class Held>
DWORD retried(Patience& patience, Call&& call, Held&& held)
{
    DWORD last = 0;
    for (;;) {
        if (call())
            return 0;
        const DWORD error = ::GetLastError();
        if (!isHeldByAnotherProgram(error))
            return error;
        if (error == ERROR_ACCESS_DENIED && last == ERROR_ACCESS_DENIED && !held())
            return error;
        last = error;
        if (!patience.waitMore())
            return error;
    }
}

template <class Call>
DWORD retried(Patience& patience, Call&& call)
{
    return retried(patience, std::forward<Call>(call), [] { return true; });
}

// Whether ReplaceFileW refused for the file system's sake: some network and non-NTFS drives
// cannot do what it does, where a plain move can.
bool isReplaceUnsupported(DWORD error)
{
    return error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_PARAMETER;
}

// A path in its plain form, for messages: without the \\?\ that long paths carry.
fs::path plainForm(const fs::path& path)
{
    const std::wstring& name = path.native();
    if (name.starts_with(LR"(\\?\UNC\)"))
        return fs::path(LR"(\\)" + name.substr(8));
    if (name.starts_with(LR"(\\?\)"))
        return fs::path(name.substr(4));
    return path;
}

// What a name stands for: nothing yet, a folder, an ordinary file on disk, or a character
// device or pipe (NUL, CON, \\.\pipe\...).
enum class Target { Missing, Folder, OrdinaryFile, Stream, Other };

struct Looked {
    Target target;
    DWORD attributes;
};

// Looks at `path`, opening it with `access` where its type must be asked: a device such as
// CON opens only for reading or for writing.
Result<Looked, FileError> lookAt(const fs::path& path, DWORD access)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    const DWORD attributesError = ::GetLastError();
    if (attributes == INVALID_FILE_ATTRIBUTES && (attributesError == ERROR_FILE_NOT_FOUND || attributesError == ERROR_PATH_NOT_FOUND))
        return Looked{Target::Missing, 0};
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Looked{Target::Folder, attributes};
    Handle file = openFile(path, 0);
    if (!file.valid())
        file = openFile(path, access);
    if (!file.valid()) {
        if (attributes == INVALID_FILE_ATTRIBUTES)  // a device that opens for neither
            return failure<errors::CannotOpen>(attributesError);
        return Looked{Target::OrdinaryFile, attributes};  // its type shows when it is opened for real
    }
    switch (::GetFileType(file.get())) {
    case FILE_TYPE_DISK: return Looked{Target::OrdinaryFile, attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes};
    case FILE_TYPE_CHAR:
    case FILE_TYPE_PIPE: return Looked{Target::Stream, 0};
    default: return Looked{Target::Other, 0};
    }
}

// The device that the last part of `path` names whatever its folder and extension ("nul.txt"
// and "C:\\out\\con.html" are NUL and CON on Windows 10; Windows 11 keeps only the bare
// names), when that is not the device's bare name alone or its \\.\ form.
std::optional<std::string> reservedDeviceName(const fs::path& path)
{
    const std::wstring& whole = path.native();
    if (whole.starts_with(LR"(\\.\)") || whole.starts_with(LR"(\\?\)"))
        return std::nullopt;
    const std::wstring name = path.filename().native();
    std::wstring base = name.substr(0, name.find(L'.'));
    while (!base.empty() && base.back() == L' ')
        base.pop_back();
    static constexpr std::wstring_view kDevices[] = {
        L"CON",  L"PRN",  L"AUX",  L"NUL",  L"CONIN$", L"CONOUT$",   L"COM1",      L"COM2",      L"COM3",      L"COM4",
        L"COM5", L"COM6", L"COM7", L"COM8", L"COM9",   L"COM\u00B9", L"COM\u00B2", L"COM\u00B3", L"LPT1",      L"LPT2",
        L"LPT3", L"LPT4", L"LPT5", L"LPT6", L"LPT7",   L"LPT8",      L"LPT9",      L"LPT\u00B9", L"LPT\u00B2", L"LPT\u00B3",
    };
    for (const std::wstring_view device : kDevices) {
        if (::CompareStringOrdinal(base.data(), static_cast<int>(base.size()), device.data(), static_cast<int>(device.size()), TRUE) !=
            CSTR_EQUAL)
            continue;
        if (name == base && whole == name)
            return std::nullopt;  // the device itself, as README promises
        return utf8Name(fs::path(std::wstring(device)));
    }
    return std::nullopt;
}

// The layout of a symbolic link's reparse data (ntifs.h, which MinGW's headers leave out).
struct SymbolicLinkData {
    ULONG reparseTag;
    USHORT dataLength;
    USHORT reserved;
    USHORT substituteNameOffset;
    USHORT substituteNameLength;
    USHORT printNameOffset;
    USHORT printNameLength;
    ULONG flags;
    WCHAR pathBuffer[1];
};
// The path the symbolic link `link` names, as it stands in the link.
std::optional<fs::path> linkContent(HANDLE link)
{
    std::vector<std::byte> buffer(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    if (!::DeviceIoControl(link, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
        return std::nullopt;
    const auto* data = reinterpret_cast<const SymbolicLinkData*>(buffer.data());
    if (data->reparseTag != IO_REPARSE_TAG_SYMLINK)
        return std::nullopt;
    const auto name = [&](USHORT offset, USHORT length) {
        return std::wstring(data->pathBuffer + offset / sizeof(WCHAR), length / sizeof(WCHAR));
    };
    std::wstring target = name(data->printNameOffset, data->printNameLength);
    if (target.empty()) {
        target = name(data->substituteNameOffset, data->substituteNameLength);
        if (target.starts_with(LR"(\??\)"))
            target = LR"(\\?\)" + target.substr(4);
    }
    // A relative target counts from the link's folder; fs::path tells it by its form.
    return fs::path(target);
}

// Where the symbolic links from `path` finally lead, whether or not anything exists there:
// the final path of an existing file, or the path a link names that leads nowhere yet (each
// link's relative target counting from the link's own folder). Links are known by their
// reparse tag, as the system knows them.
Result<fs::path, FileError> finalTarget(fs::path path)
{
    constexpr int kMostLinks = 63;  // as the system follows in one path
    for (int hops = 0; hops < kMostLinks; ++hops) {
        Handle link = openFile(path, FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
        if (!link.valid())
            return path;  // nothing there yet, or something to be looked at as it is
        FILE_ATTRIBUTE_TAG_INFO tag{};
        if (!::GetFileInformationByHandleEx(link.get(), FileAttributeTagInfo, &tag, sizeof tag) ||
            !(tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || tag.ReparseTag != IO_REPARSE_TAG_SYMLINK)
            return path;
        if (Handle followed = openFile(path, FILE_READ_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS); followed.valid()) {
            std::wstring final(32768, L'\0');
            const DWORD length = ::GetFinalPathNameByHandleW(followed.get(), final.data(), static_cast<DWORD>(final.size()),
                                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
            if (length == 0 || length >= final.size())
                return failure<errors::CannotOpen>();
            final.resize(length);
            return fs::path(final);
        }
        const std::optional<fs::path> content = linkContent(link.get());
        if (!content)
            return failure<errors::CannotOpen>();
        path = content->is_absolute() ? *content : fileio::folderOf(path) / *content;
    }
    return failure<errors::CannotOpen>(ERROR_CANT_RESOLVE_FILENAME);
}

Result<std::string, FileError> readUntilEnd(HANDLE file, std::uint64_t sizeLimit, std::string content, bool stream)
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
        if (std::optional<FileError> full = fileio::appendWithin(content, {buffer, got}, sizeLimit, stream))
            return *full;
    }
}

Status<FileError> writeAll(HANDLE file, std::string_view bytes)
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

Result<Written, FileError> writeIntoStream(const fs::path& path, std::string_view bytes)
{
    Handle stream(::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!stream.valid())
        return failure<errors::CannotOpen>();
    if (Status<FileError> written = writeAll(stream.get(), bytes); !written)
        return written.error();
    return Written{};
}

// Rewrites an existing file where it stands: for folders that allow no new files beside it.
Result<Written, FileError> writeInPlace(const fs::path& target, std::string_view bytes, const FileError& creationError)
{
    Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid())
        return creationError;
    const auto incomplete = [](DWORD error) { return failure<errors::RewriteInPlaceFailed>(error); };
    if (Status<FileError> written = writeAll(file.get(), bytes); !written)
        return incomplete(static_cast<DWORD>(systemErrorOf(written.error())->code));
    if (!::SetEndOfFile(file.get()) || !::FlushFileBuffers(file.get()) || !file.close())
        return incomplete(::GetLastError());
    return Written{};
}

bool isThere(const fs::path& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The attributes that Windows' ReplaceFileW carries over to the new file and other
// implementations drop; the archive bit is set after every save, as it is after any write, so
// that backup programs see the change.
void keepAttributes(const fs::path& target, DWORD old)
{
    constexpr DWORD kCarried = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    constexpr DWORD kSettable =
        kCarried | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_OFFLINE | FILE_ATTRIBUTE_TEMPORARY;
    const DWORD now = ::GetFileAttributesW(target.c_str());
    if (now == INVALID_FILE_ATTRIBUTES)
        return;
    const DWORD wanted = (now | (old & kCarried) | FILE_ATTRIBUTE_ARCHIVE) & kSettable;
    if (wanted != (now & kSettable))
        ::SetFileAttributesW(target.c_str(), wanted);
}

// How an existing file can be given its new bytes.
enum class Way { Replace, InPlace };

// Waits until no other program holds `target` in a way that keeps it from being replaced (open
// without sharing its deletion), or until patience runs out: then it is in use. A file the user
// may write but not delete is rewritten in place, as on other systems where the folder refuses.
Result<Way, FileError> waitUntilReplaceable(const WindowsFileCalls& calls, const fs::path& target, Patience& patience)
{
    for (;;) {
        const DWORD error = calls.deleteAccess(target.c_str());
        if (error == 0)
            return Way::Replace;
        if (error == ERROR_ACCESS_DENIED) {
            const Handle writable = openFile(target, GENERIC_WRITE);
            return writable.valid() ? Way::InPlace : Way::Replace;  // else the replace itself says what is wrong
        }
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION)
            return Way::Replace;
        if (!patience.waitMore())
            return failure<errors::CannotOpen>(error);
    }
}

class Replacement {
public:
    Replacement(const WindowsFileCalls& calls, const fs::path& target)
        : calls_(calls), target_(target), folder_(fileio::folderOf(target)), patience_(calls.patience)
    {
    }

    // Puts `bytes` in place of the ordinary file `target` (or makes it, when it does not
    // exist), all or nothing.
    Result<Written, FileError> write(std::string_view bytes, bool existing, DWORD attributes)
    {
        if (existing) {
            const Result<Way, FileError> way = waitUntilReplaceable(calls_, target_, patience_);
            if (!way)
                return way.error();
            if (way.value() == Way::InPlace)
                return writeInPlace(target_, bytes, failure<errors::CannotReplace>(ERROR_ACCESS_DENIED));
        }
        Handle file;
        DWORD creationError = 0;
        const std::optional<fs::path> created = fileio::createTemporaryFile(target_, [&](const fs::path& name) {
            file = Handle(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            creationError = ::GetLastError();
            return file.valid()                         ? fileio::Attempt::Made
                   : creationError == ERROR_FILE_EXISTS ? fileio::Attempt::NameTaken
                                                        : fileio::Attempt::Failed;
        });
        if (!created) {
            const FileError cannotCreate = errors::CannotCreate{plainForm(folder_), systemError(creationError)};
            if (existing && creationError == ERROR_ACCESS_DENIED)
                return writeInPlace(target_, bytes, cannotCreate);
            return cannotCreate;
        }
        temporary_ = *created;

        // The new bytes are on disk before any name changes, so that a power cut after the
        // replace cannot leave an empty file under the chart's name.
        if (Status<FileError> written = writeAll(file.get(), bytes); !written)
            return failAndRemoveTemporary(written.error());
        if (!::FlushFileBuffers(file.get()) || !file.close())
            return failAndRemoveTemporary(failure<errors::CannotWriteToDisk>());
        if (!existing) {
            if (const DWORD error = move())
                return failAndRemoveTemporary(failure<errors::CannotReplace>(error));
            return Written{};
        }
        return replace(attributes);
    }

private:
    // The old file goes to a backup name while the new one takes its name; the backup goes
    // once the new file is in place. Whatever fails, the file at the target's name, the new
    // file and the old one are accounted for.
    Result<Written, FileError> replace(DWORD attributes)
    {
        const fs::path backup = fileio::temporaryName(target_, fileio::Holding::OldFile);
        const DWORD error = retried(
            patience_, [&] { return calls_.replaceFile(target_.c_str(), temporary_.c_str(), backup.c_str()); }, [&] { return held(); });
        if (error == 0) {
            keepAttributes(target_, attributes);
            removeQuietly(backup);
            return Written{};
        }
        if (isThere(target_) && !isThere(temporary_)) {
            // The new file took the name after all; only the backup is left to go.
            keepAttributes(target_, attributes);
            removeQuietly(backup);
            return Written{};
        }
        if (isThere(target_)) {
            if (!isReplaceUnsupported(error))  // the old file is as it was, and the new one not needed
                return failAndRemoveTemporary(failure<errors::CannotReplace>(error));
            // A drive that cannot replace: the new file is moved over the old one instead.
            if (const DWORD moveError = move())
                return failAndRemoveTemporary(failure<errors::CannotReplace>(moveError));
            keepAttributes(target_, attributes);
            return Written{};
        }
        // The old file left its name, and the new one did not take it: it is moved there now.
        if (move() == 0) {
            removeQuietly(backup);
            return Written{};
        }
        return errors::ReplaceUnfinished{plainForm(temporary_), isThere(backup) ? plainForm(backup) : fs::path(), systemError(error)};
    }

    // Gives the new file the target's name, replacing what is there. 0, or the error.
    DWORD move()
    {
        return retried(
            patience_, [&] { return calls_.moveFile(temporary_.c_str(), target_.c_str()); }, [&] { return held(); });
    }

    // Whether another program holds the target or the new file so that neither may go now.
    bool held() const
    {
        for (const fs::path* path : {&target_, &temporary_}) {
            const DWORD error = calls_.deleteAccess(path->c_str());
            if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
                return true;
        }
        return false;
    }

    FileError failAndRemoveTemporary(FileError error)
    {
        removeQuietly(temporary_);
        return error;
    }

    // Removes a file that holds nothing the user needs, waiting out a brief hold; a file that
    // stays is left.
    void removeQuietly(const fs::path& path)
    {
        retried(patience_, [&] { return calls_.deleteFile(path.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND; });
    }

    const WindowsFileCalls& calls_;
    fs::path target_;
    fs::path folder_;
    fs::path temporary_;
    Patience patience_;
};

}  // namespace

namespace fileio {

const WindowsFileCalls& systemFileCalls()
{
    static const WindowsFileCalls calls{
        [](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
            return ::ReplaceFileW(replaced, replacement, backup, REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                                  nullptr);
        },
        [](const wchar_t* from, const wchar_t* to) { return ::MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH); },
        [](const wchar_t* path) { return ::DeleteFileW(path); },
        [](const wchar_t* path) {
            const Handle file = openFile(path, DELETE);
            return file.valid() ? DWORD{0} : ::GetLastError();
        },
    };
    return calls;
}

fs::path systemPath(const fs::path& path)
{
    // Room for the longest name written beside a file: its temporary name.
    constexpr std::size_t kLongestPlainPath = MAX_PATH - 1 - kTemporarySuffixLength;
    const std::wstring& given = path.native();
    if (given.starts_with(LR"(\\?\)") || given.starts_with(LR"(\\.\)"))
        return path;
    const DWORD length = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return path;
    std::wstring full(length, L'\0');
    const DWORD written = ::GetFullPathNameW(given.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length)
        return path;
    full.resize(written);
    if (full.size() <= kLongestPlainPath || full.starts_with(LR"(\\.\)") || full.starts_with(LR"(\\?\)"))
        return path;
    if (full.starts_with(LR"(\\)"))
        return fs::path(LR"(\\?\UNC\)" + full.substr(2));
    return fs::path(LR"(\\?\)" + full);
}

Result<Written, FileError> writeWholeFile(const fs::path& given, std::string_view bytes, const WindowsFileCalls& calls)
{
    if (std::optional<FileError> bad = badFileName(given))
        return *bad;
    if (const std::optional<std::string> device = reservedDeviceName(given))
        return errors::ReservedDeviceName{*device};
    const fs::path path = systemPath(given);
    // A symbolic link is written through: the bytes go to the file it leads to, which is made
    // when there is none yet, and the link stays a link.
    const Result<fs::path, FileError> target = finalTarget(path);
    if (!target)
        return target.error();
    const Result<Looked, FileError> looked = lookAt(target.value(), GENERIC_WRITE);
    if (!looked)
        return looked.error();
    switch (looked.value().target) {
    case Target::Missing: return Replacement(calls, target.value()).write(bytes, false, 0);
    case Target::Folder: return errors::NotAnOrdinaryFile{FileKind::Folder};
    case Target::Other: return errors::NotAnOrdinaryFile{FileKind::Other};
    case Target::Stream: return writeIntoStream(target.value(), bytes);
    case Target::OrdinaryFile: break;
    }
    if (looked.value().attributes & FILE_ATTRIBUTE_READONLY)
        return errors::WriteProtected{};
    return Replacement(calls, target.value()).write(bytes, true, looked.value().attributes);
}

}  // namespace fileio

Result<std::string, FileError> readWholeFile(const fs::path& given, Readable readable, std::uint64_t sizeLimit)
{
    if (std::optional<FileError> bad = fileio::badFileName(given))
        return *bad;
    if (const std::optional<std::string> device = reservedDeviceName(given))
        return errors::ReservedDeviceName{*device};
    const fs::path path = fileio::systemPath(given);
    const Result<Looked, FileError> looked = lookAt(path, GENERIC_READ);
    if (!looked)
        return looked.error();
    switch (looked.value().target) {
    case Target::Missing: return failure<errors::CannotOpen>(ERROR_FILE_NOT_FOUND);
    case Target::Folder: return errors::NotAnOrdinaryFile{FileKind::Folder};
    case Target::Other: return errors::NotAnOrdinaryFile{FileKind::Other};
    case Target::Stream:
        if (readable != Readable::FilesAndStreams)
            return errors::NotAnOrdinaryFile{FileKind::Device};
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
            return errors::NotAnOrdinaryFile{FileKind::Other};
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(file.get(), &size))
            return failure<errors::CannotRead>();
        if (static_cast<std::uint64_t>(size.QuadPart) > sizeLimit)
            return fileio::tooLarge(false, static_cast<std::uint64_t>(size.QuadPart), sizeLimit);
        content.reserve(static_cast<std::size_t>(size.QuadPart));
    }
    return readUntilEnd(file.get(), sizeLimit, std::move(content), stream);
}

Result<Written, FileError> writeWholeFile(const fs::path& path, std::string_view bytes, FolderFlush)
{
    return fileio::writeWholeFile(path, bytes, fileio::systemFileCalls());
}

std::optional<FileError> flushFolder(const fs::path&)
{
    return std::nullopt;
}

namespace fileio {

bool FileIdentity::hasId() const
{
    return std::any_of(std::begin(id.Identifier), std::end(id.Identifier), [](BYTE b) { return b != 0; });
}

bool sameFileIdentity(const FileIdentity& a, const FileIdentity& b)
{
    if (a.hasId() && b.hasId())
        return a.volume == b.volume && std::equal(std::begin(a.id.Identifier), std::end(a.id.Identifier), std::begin(b.id.Identifier));
    return !a.finalPath.empty() && ::CompareStringOrdinal(a.finalPath.data(), static_cast<int>(a.finalPath.size()), b.finalPath.data(),
                                                          static_cast<int>(b.finalPath.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace fileio

namespace {

using fileio::FileIdentity;

std::wstring finalPathOf(HANDLE file)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length);  // the size it needs, with its terminating null
    }
}

std::optional<FileIdentity> identityOf(const fs::path& path)
{
    const Handle file = openFile(fileio::systemPath(path), 0, FILE_FLAG_BACKUP_SEMANTICS);
    if (!file.valid())
        return std::nullopt;
    FileIdentity identity;
    FILE_ID_INFO info{};
    if (::GetFileInformationByHandleEx(file.get(), FileIdInfo, &info, sizeof info)) {
        identity.volume = info.VolumeSerialNumber;
        identity.id = info.FileId;
    }
    if (!identity.hasId()) {
        BY_HANDLE_FILE_INFORMATION old{};
        if (::GetFileInformationByHandle(file.get(), &old)) {
            identity.volume = old.dwVolumeSerialNumber;
            const ULONGLONG index = (static_cast<ULONGLONG>(old.nFileIndexHigh) << 32) | old.nFileIndexLow;
            std::memcpy(identity.id.Identifier, &index, sizeof index);
        }
    }
    if (!identity.hasId())
        identity.finalPath = finalPathOf(file.get());
    return identity;
}

}  // namespace

bool sameFile(const fs::path& a, const fs::path& b)
{
    const std::optional<FileIdentity> first = identityOf(a);
    const std::optional<FileIdentity> second = first ? identityOf(b) : std::nullopt;
    return first && second && fileio::sameFileIdentity(*first, *second);
}

FolderState folderState(const fs::path& path)
{
    const DWORD attributes = ::GetFileAttributesW(fileio::systemPath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FolderState::Folder : FolderState::NotAFolder;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FolderState::Missing : FolderState::NotAFolder;
}

bool isOrdinaryFile(const fs::path& path)
{
    const Result<Looked, FileError> looked = lookAt(fileio::systemPath(path), GENERIC_READ);
    return looked && looked.value().target == Target::OrdinaryFile;
}

}  // namespace quorl
