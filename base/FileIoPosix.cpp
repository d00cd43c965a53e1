// Whole-file reads and writes with the POSIX calls.
#include "FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <variant>

#include "FileIoShared.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;

SystemError systemError(int error)
{
    SystemReason reason = SystemReason::Other;
    switch (error) {
    case ENOENT: reason = SystemReason::NotFound; break;
    case EACCES:
    case EPERM: reason = SystemReason::AccessDenied; break;
    case EROFS: reason = SystemReason::ReadOnlyFileSystem; break;
    case ENOSPC:
    case EDQUOT: reason = SystemReason::DiskFull; break;
    case EFBIG: reason = SystemReason::FileTooLarge; break;
    case ENAMETOOLONG: reason = SystemReason::NameTooLong; break;
    case ENOTDIR: reason = SystemReason::NotAFolder; break;
    case EISDIR: reason = SystemReason::IsAFolder; break;
    case ELOOP: reason = SystemReason::TooManyLinks; break;
    case EBUSY:
    case ETXTBSY: reason = SystemReason::InUse; break;
    case EIO: reason = SystemReason::InputOutput; break;
    default: break;
    }
    return {reason, error, reason == SystemReason::Other ? std::strerror(error) : std::string()};
}

// An error of `Kind` with the system's reason for `error`.
template <class Kind>
FileError failure(int error)
{
    return Kind{systemError(error)};
}

FileKind fileKindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISFIFO(mode))
        return FileKind::NamedPipe;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

FileError notAnOrdinaryFile(mode_t mode)
{
    return errors::NotAnOrdinaryFile{fileKindOf(mode)};
}

bool isStream(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISCHR(mode);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, so that a failure of the close itself can be reported.
    int close()
    {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// Reads until the end, or until more than `sizeLimit` bytes came.
Result<std::string, FileError> readUntilEnd(int fd, std::uint64_t sizeLimit, std::string content, bool stream)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failure<errors::CannotRead>(errno);
        }
        if (got == 0)
            return content;
        if (std::optional<FileError> full = fileio::appendWithin(content, {buffer, static_cast<std::size_t>(got)}, sizeLimit, stream))
            return *full;
    }
}

Status<FileError> writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failure<errors::CannotWrite>(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Done{};
}

// The path that the symbolic links from `path` finally lead to, whether or not anything
// exists there. Each link's target counts from the link's own folder.
Result<fs::path, FileError> finalTarget(fs::path path)
{
    constexpr int kMostLinks = 40;  // as the kernel allows in one path
    for (int hops = 0; hops < kMostLinks; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return path;
            return failure<errors::CannotOpen>(errno);
        }
        if (!S_ISLNK(info.st_mode))
            return path;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0)
            return failure<errors::CannotOpen>(errno);
        link.resize(static_cast<std::size_t>(length));
        const fs::path target(link);
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return failure<errors::CannotOpen>(ELOOP);
}

// Writes into a character device or a named pipe where it stands, as `>` in a shell does.
Result<Written, FileError> writeIntoStream(const fs::path& path, std::string_view bytes)
{
    FileDescriptor stream(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (stream.get() < 0)
        return failure<errors::CannotOpen>(errno);
    struct stat info {};
    if (::fstat(stream.get(), &info) != 0)
        return failure<errors::CannotOpen>(errno);
    if (!isStream(info.st_mode))  // it changed since it was looked at
        return notAnOrdinaryFile(info.st_mode);
    if (Status<FileError> written = writeAll(stream.get(), bytes); !written)
        return written.error();
    if (stream.close() != 0)
        return failure<errors::CannotWrite>(errno);
    return Written{};
}

struct TemporaryFile {
    FileDescriptor file;
    fs::path name;
};

// A new file with a name of its own beside `target`, created with `mode` less the umask, as
// open() does: the process's umask is never read or changed. Gives errno on failure.
std::variant<TemporaryFile, int> createTemporaryFile(const fs::path& target, mode_t mode)
{
    int fd = -1;
    int error = 0;
    std::optional<fs::path> name = fileio::createTemporaryFile(target, [&](const fs::path& candidate) {
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        error = errno;
        return fd >= 0 ? fileio::Attempt::Made : error == EEXIST ? fileio::Attempt::NameTaken : fileio::Attempt::Failed;
    });
    if (!name)
        return error;
    return TemporaryFile{FileDescriptor(fd), std::move(*name)};
}

// Rewrites an existing file where it stands: for folders that allow no new files beside it.
Result<Written, FileError> writeInPlace(const fs::path& target, std::string_view bytes, const FileError& creationError)
{
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return creationError;
    const auto incomplete = [](int error) { return failure<errors::RewriteInPlaceFailed>(error); };
    if (Status<FileError> written = writeAll(file.get(), bytes); !written)
        return incomplete(systemErrorOf(written.error())->code);
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0)
        return incomplete(errno);
    if (::fsync(file.get()) != 0 || file.close() != 0)
        return incomplete(errno);
    return Written{};
}

bool folderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Puts `bytes` in place of the ordinary file `target` (or creates it, when `existing` is
// none), all or nothing.
Result<Written, FileError> replaceFile(const fs::path& target, std::string_view bytes, const std::optional<mode_t>& existing,
                                       FolderFlush folderFlush)
{
    const fs::path folder = fileio::folderOf(target);

    // A new file gets what open() gives (0666 less the umask); a replaced one its own mode,
    // set before any byte is written.
    std::variant<TemporaryFile, int> created = createTemporaryFile(target, existing ? *existing & 0777 : 0666);
    if (const int* error = std::get_if<int>(&created)) {
        const FileError cannotCreate = errors::CannotCreate{folder, systemError(*error)};
        if (existing && folderRefusesNewFiles(*error))
            return writeInPlace(target, bytes, cannotCreate);
        return cannotCreate;
    }
    TemporaryFile& temporary = std::get<TemporaryFile>(created);

    auto fail = [&](FileError error) -> Result<Written, FileError> {
        ::unlink(temporary.name.c_str());
        return error;
    };
    if (existing && ::fchmod(temporary.file.get(), *existing & 07777) != 0)
        return fail(failure<errors::CannotSetPermissions>(errno));
    if (Status<FileError> written = writeAll(temporary.file.get(), bytes); !written)
        return fail(written.error());
    if (::fsync(temporary.file.get()) != 0 || temporary.file.close() != 0)
        return fail(failure<errors::CannotWriteToDisk>(errno));
    if (::rename(temporary.name.c_str(), target.c_str()) != 0)
        return fail(failure<errors::CannotReplace>(errno));
    if (folderFlush == FolderFlush::ByTheCaller)
        return Written{std::nullopt, folder};
    return Written{flushFolder(folder), std::nullopt};
}

}  // namespace

Result<std::string, FileError> readWholeFile(const fs::path& path, Readable readable, std::uint64_t sizeLimit)
{
    if (std::optional<FileError> bad = fileio::badFileName(path))
        return *bad;
    // Looked at before it is opened: opening a named pipe for reading waits for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return failure<errors::CannotOpen>(errno);
    const bool stream = readable == Readable::FilesAndStreams && isStream(info.st_mode);
    if (!S_ISREG(info.st_mode) && !stream)
        return notAnOrdinaryFile(info.st_mode);
    if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > sizeLimit)
        return fileio::tooLarge(false, static_cast<std::uint64_t>(info.st_size), sizeLimit);

    // The path may name something else by now: an ordinary file is opened without waiting,
    // and whatever was opened is looked at again.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | (stream ? 0 : O_NONBLOCK)));
    if (file.get() < 0)
        return failure<errors::CannotOpen>(errno);
    if (::fstat(file.get(), &info) != 0)
        return failure<errors::CannotRead>(errno);
    if (stream ? !isStream(info.st_mode) : !S_ISREG(info.st_mode))
        return notAnOrdinaryFile(info.st_mode);

    std::string content;
    if (!stream)
        content.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), sizeLimit)));
    // An ordinary file that grew while being read counts as too large, as it would have before.
    return readUntilEnd(file.get(), sizeLimit, std::move(content), stream);
}

Result<Written, FileError> writeWholeFile(const fs::path& path, std::string_view bytes, FolderFlush folderFlush)
{
    if (std::optional<FileError> bad = fileio::badFileName(path))
        return *bad;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return failure<errors::CannotOpen>(errno);
        // Nothing there yet, or a link that leads nowhere yet: the file is made where the
        // links end, and they stay links.
        Result<fs::path, FileError> target = finalTarget(path);
        if (!target)
            return target.error();
        return replaceFile(target.value(), bytes, std::nullopt, folderFlush);
    }
    if (isStream(info.st_mode))
        return writeIntoStream(path, bytes);
    if (!S_ISREG(info.st_mode))
        return notAnOrdinaryFile(info.st_mode);

    Result<fs::path, FileError> target = finalTarget(path);
    if (!target)
        return target.error();
    // The effective permission, as the system grants it: root may write a read-only file,
    // anyone else is refused before anything is written.
    if (::faccessat(AT_FDCWD, target.value().c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM)
            return errors::WriteProtected{};
        if (errno != EROFS)  // a read-only mount: the in-place path says why
            return failure<errors::CannotOpen>(errno);
    }
    return replaceFile(target.value(), bytes, info.st_mode, folderFlush);
}

// After a rename, the folder holds the new name only in memory until it is flushed. File
// systems that cannot flush a folder say so with EINVAL; there is nothing more to do there.
std::optional<FileError> flushFolder(const fs::path& folder)
{
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() < 0)
        return failure<errors::FolderNotFlushed>(errno);
    if (::fsync(handle.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return failure<errors::FolderNotFlushed>(errno);
    return std::nullopt;
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool isOrdinaryFile(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FolderState folderState(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? FolderState::Folder : FolderState::NotAFolder;
    return errno == ENOENT ? FolderState::Missing : FolderState::NotAFolder;
}

}  // namespace quorl
