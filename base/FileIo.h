#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "base/FileErrors.h"
#include "base/Result.h"

// Whole-file reads and writes. Errors carry the system's reason but not the path: the
// caller knows which file it asked for and names it once.
namespace quorl {

// The largest file read: far beyond anything this program writes (a full chart file is
// about 5 KB, its page about 480 KB), and small enough to hold in memory at once.
inline constexpr std::uint64_t kLargestFileRead = 16 * 1024 * 1024;

// What a read takes besides ordinary files.
enum class Readable {
    OrdinaryFiles,  // anything else is refused before it is opened, so that nothing blocks
    // Named pipes and character devices too, read as a stream up to the size limit, as
    // command-line tools read them (`<(...)`, /dev/stdin). Folders, sockets and block
    // devices are still refused before anything is read.
    FilesAndStreams,
};

// The whole content of the file at `path`. A file larger than `sizeLimit` is refused, and
// so is a stream that gives more.
[[nodiscard]] Result<std::string, FileError> readWholeFile(const std::filesystem::path& path, Readable readable = Readable::OrdinaryFiles,
                                                           std::uint64_t sizeLimit = kLargestFileRead);

// Everything `in` gives up to its end, refused once it gives more than `sizeLimit` bytes.
[[nodiscard]] Result<std::string, FileError> readWholeStream(std::istream& in, std::uint64_t sizeLimit = kLargestFileRead);

// When the folder that gave a replaced file its new name is flushed to disk.
enum class FolderFlush {
    AfterTheFile,  // before writeWholeFile returns
    ByTheCaller,   // once after many files, with flushFolder: one flush per batch, not per file
};

// A finished write. The file holds the new bytes; a warning says what could not be made
// sure of afterwards (the folder could not be flushed to disk).
struct Written {
    std::optional<FileError> warning;
    // With FolderFlush::ByTheCaller, the folder that took a new name and still needs flushing.
    std::optional<std::filesystem::path> unflushedFolder;
};

// Writes `bytes` as the whole content of the file at `path`.
//
// An ordinary file, or a new one, is replaced all or nothing: the bytes go to a temporary
// file beside it, which is flushed to disk and then takes the file's name. Before that the
// old file is untouched, and the temporary file is removed on any failure. A file the user
// may not write is refused. Symbolic links are followed to their final target, also one that
// does not exist yet; the links stay links.
//
// A character device or a named pipe is written into as shell redirection writes into it:
// no temporary file, no rename. A folder, a socket or a block device is refused.
//
// One case cannot be all or nothing: a folder that allows no new files (its permissions, a
// read-only mount) holding a file that may be written. That file is rewritten in place, as
// text editors do, and a failure on the way says that it may now be incomplete.
//
// What differs per system:
// - POSIX (FileIoPosix.cpp): the temporary file is renamed over the file, and then the
//   folder is flushed (now, or by the caller after a batch), so that the new name survives a
//   power cut (a folder that cannot be flushed gives the warning). An existing file keeps its mode; a new one gets 0666 less the
//   process's umask. The user's effective rights decide what is writable (root may write a
//   read-only file).
// - Windows (FileIoWindows.cpp): ReplaceFileW puts the new file in place, keeping what
//   Windows keeps of a file (attributes, security, creation time), with the old file under a
//   backup name until the new one has its name; a replace that stops halfway is finished by
//   a move, or both files are kept and named (ReplaceUnfinished). Another program's hold on
//   a file is waited out for two seconds. The read-only attribute refuses a file. Paths too
//   long for the plain form take the \\?\ form. Links are known by their reparse tag.
[[nodiscard]] Result<Written, FileError> writeWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                                        FolderFlush folderFlush = FolderFlush::AfterTheFile);

// Flushes `folder` to disk, so that the names given in it survive a power cut. Gives the
// warning a write would give (FolderNotFlushed) when it cannot. Windows has no call that
// flushes a folder's names: there it does nothing.
[[nodiscard]] std::optional<FileError> flushFolder(const std::filesystem::path& folder);

// The path of a file name written in UTF-8, as the commands take them from the command line.
std::filesystem::path pathFromUtf8(std::string_view name);

// A path written in UTF-8, for messages.
std::string utf8Name(const std::filesystem::path& path);

// Whether `a` and `b` name the same existing file, however named (links, other paths).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether `path` names an existing ordinary file (through links).
bool isOrdinaryFile(const std::filesystem::path& path);

// What stands where a folder is wanted (through links, and on Windows at any length).
enum class FolderState { Folder, Missing, NotAFolder };
FolderState folderState(const std::filesystem::path& path);

}  // namespace quorl
