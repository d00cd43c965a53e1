#include "FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace quorl {
namespace {

Error systemError(const std::string& what, int error)
{
    return Error{what + ": " + std::strerror(error)};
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

bool hasNulCharacter(const std::filesystem::path& path)
{
    return path.native().find('\0') != std::string::npos;
}

const char* const kNulInFileName = "the file name holds a character that file names cannot hold";

Error notAnOrdinaryFile(mode_t mode)
{
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "something else";
    return Error{std::string("this is not an ordinary file but ") + kind};
}

Error tooLarge(std::uint64_t size, std::uint64_t limit)
{
    return Error{"the file holds " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " (" +
                 std::to_string(limit / (1024 * 1024)) + " MiB) this program reads"};
}

// Where the bytes really go: the file a symbolic link points to, so that the link stays.
std::filesystem::path resolvedTarget(const std::filesystem::path& path)
{
    std::error_code ignored;
    if (std::filesystem::is_symlink(path, ignored)) {
        std::filesystem::path target = std::filesystem::weakly_canonical(path, ignored);
        if (!target.empty())
            return target;
    }
    return path;
}

Status writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return systemError("cannot write the file", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Done{};
}

struct TemporaryFile {
    FileDescriptor file;
    std::string name;
};

// A new file with a name of its own in `folder`, created with `mode` less the umask, as
// open() does: the process's umask is never read or changed.
Result<TemporaryFile> createTemporaryFile(const std::filesystem::path& folder, mode_t mode, int& error)
{
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = (folder / ".quorltohtml-").native();
        for (int i = 0; i < 8; ++i)
            name += kLetters[random() % kLetters.size()];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return TemporaryFile{FileDescriptor(fd), std::move(name)};
        if (errno != EEXIST)
            break;
    }
    error = errno;
    return systemError("cannot create a file in the folder " + folder.string(), error);
}

// After a rename, the folder holds the new name only in memory until it is flushed. File
// systems that cannot flush a folder say so with EINVAL; there is nothing more to do there.
Status flushFolder(const std::filesystem::path& folder)
{
    const auto failed = [](int error) {
        return systemError("the file was written, but its folder could not be flushed to disk, so a power cut now could "
                           "bring back the old file",
                           error);
    };
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() < 0)
        return failed(errno);
    if (::fsync(handle.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return failed(errno);
    return Done{};
}

// Rewrites an existing file where it stands: for folders that allow no new files beside it.
Status writeInPlace(const std::filesystem::path& target, std::string_view bytes, const Error& creationError)
{
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return Error{creationError.message + "; nor can the file itself be written: " + std::strerror(errno)};
    const auto failed = [](const std::string& reason) {
        return Error{"the folder allows no new files, so the file was being rewritten in place, and it may now be "
                     "incomplete: " +
                     reason};
    };
    Status written = writeAll(file.get(), bytes);
    if (!written)
        return failed(written.error().message);
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0)
        return failed(systemError("cannot cut the file to its new length", errno).message);
    if (::fsync(file.get()) != 0 || file.close() != 0)
        return failed(systemError("cannot write the file to disk", errno).message);
    return Done{};
}

bool folderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

Result<std::string> readWholeFile(const std::filesystem::path& path, std::uint64_t sizeLimit)
{
    if (hasNulCharacter(path))
        return Error{kNulInFileName};
    // Looked at before it is opened: opening a named pipe for reading waits for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return systemError("cannot open the file", errno);
    if (!S_ISREG(info.st_mode))
        return notAnOrdinaryFile(info.st_mode);
    if (static_cast<std::uint64_t>(info.st_size) > sizeLimit)
        return tooLarge(static_cast<std::uint64_t>(info.st_size), sizeLimit);

    // The path may name something else by now: open without waiting and look again.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return systemError("cannot open the file", errno);
    if (::fstat(file.get(), &info) != 0)
        return systemError("cannot read the file", errno);
    if (!S_ISREG(info.st_mode))
        return notAnOrdinaryFile(info.st_mode);

    std::string content;
    content.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), sizeLimit)));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return systemError("cannot read the file", errno);
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
        if (content.size() > sizeLimit)  // it grew while being read
            return tooLarge(content.size(), sizeLimit);
    }
    return content;
}

Status writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    if (path.empty())
        return Error{"the file name is empty"};
    if (hasNulCharacter(path))
        return Error{kNulInFileName};
    const std::filesystem::path target = resolvedTarget(path);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    struct stat existing {};
    const bool replacesAFile = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);

    // A new file gets what open() gives (0666 less the umask); a replaced one its own mode,
    // set before any byte is written.
    int creationError = 0;
    Result<TemporaryFile> created = createTemporaryFile(folder, replacesAFile ? existing.st_mode & 0777 : 0666, creationError);
    if (!created) {
        if (replacesAFile && folderRefusesNewFiles(creationError))
            return writeInPlace(target, bytes, created.error());
        return created.error();
    }
    TemporaryFile& temporary = created.value();

    auto fail = [&](Error error) -> Status {
        ::unlink(temporary.name.c_str());
        return error;
    };
    if (replacesAFile && ::fchmod(temporary.file.get(), existing.st_mode & 07777) != 0)
        return fail(systemError("cannot set the file's permissions", errno));
    if (Status written = writeAll(temporary.file.get(), bytes); !written)
        return fail(written.error());
    if (::fsync(temporary.file.get()) != 0)
        return fail(systemError("cannot write the file to disk", errno));
    if (temporary.file.close() != 0)
        return fail(systemError("cannot write the file to disk", errno));
    if (::rename(temporary.name.c_str(), target.c_str()) != 0)
        return fail(systemError("cannot replace the file", errno));
    return flushFolder(folder);
}

}  // namespace quorl
