/*
 * Reads a file whole into memory, or replaces one in a single step at the end of a write. Both
 * operations refuse a name with a NUL before any system call sees it, and turn errno into an Error
 * with the system's text. A write has a fixed order: temporary file, permissions, bytes, flush,
 * close, rename.
 */
#include "FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorl {
namespace {

Error systemError(const std::string& what, int error)
{
    return Error{what + ": " + std::strerror(error)};
}

// Owns one descriptor and closes it on whichever path a function returns. Copying is deleted
// because two owners would close the same number twice; a negative value, as a failed open gives,
// is left alone.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, so that a failure of the close itself can be reported.
    int close()
    {
        const int rc = ::close(fd_);
        // Cleared even when the close failed, so that the destructor does not close the number
        // again.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

bool hasNulCharacter(const std::filesystem::path& path)
{
    // c_str() would end at the NUL for the system, which would then act on a shorter name than the
    // one asked for.
    return path.native().find('\0') != std::string::npos;
}

const char* const kNulInFileName = "the file name holds a character that file names cannot hold";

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

mode_t permissionsForNewFile(const std::filesystem::path& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a
    // new file 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

Status writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may take fewer bytes than offered: if it takes 4 of 10, the next turn offers the
        // remaining 6.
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

}  // namespace

Result<std::string> readWholeFile(const std::filesystem::path& path)
{
    if (hasNulCharacter(path))
        return Error{kNulInFileName};
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return systemError("cannot open the file", errno);
    std::string content;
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
    }
    return content;
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    if (path.empty())
        return Error{"the file name is empty"};
    if (hasNulCharacter(path))
        return Error{kNulInFileName};
    const std::filesystem::path target = resolvedTarget(path);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    // The rename works only within one file system, hence the target's own folder. mkostemp puts
    // the real name in place of the X characters in this string.
    std::string temporaryName = (folder / ".quorltohtml-XXXXXX").native();
    FileDescriptor temporary(::mkostemp(temporaryName.data(), O_CLOEXEC));
    if (temporary.get() < 0)
        return systemError("cannot create a file in the folder " + folder.string(), errno);

    auto fail = [&](Error error) -> Status {
        ::unlink(temporaryName.c_str());
        return error;
    };
    // mkostemp creates the file with mode 0600, which the target would otherwise keep after the
    // rename.
    if (::fchmod(temporary.get(), permissionsForNewFile(target)) != 0)
        return fail(systemError("cannot set the file's permissions", errno));
    if (Status written = writeAll(temporary.get(), bytes); !written)
        return fail(written.error());
    // Flushed before the rename, so that after a crash the name does not stand for bytes that
    // never reached the disk.
    if (::fsync(temporary.get()) != 0)
        return fail(systemError("cannot write the file to disk", errno));
    if (temporary.close() != 0)
        return fail(systemError("cannot write the file to disk", errno));
    if (::rename(temporaryName.c_str(), target.c_str()) != 0)
        return fail(systemError("cannot replace the file", errno));
    return Done{};
}

}  // namespace quorl
