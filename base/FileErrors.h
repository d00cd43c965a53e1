#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "base/Error.h"

// What a file operation can meet (FileIo): the kinds of error of base/, the layer that reads
// and writes files, and the system's reason that most of them carry.
namespace quorl {

// Why the system refused a file operation, in the kinds the program words itself; anything
// else keeps the system's own code and words.
enum class SystemReason : std::uint8_t {
    Other,
    NotFound,      // no such file or folder
    AccessDenied,  // permissions
    ReadOnlyFileSystem,
    DiskFull,      // no space, or the user's quota is used up
    FileTooLarge,  // past a limit on the size of a file
    NameTooLong,
    NotAFolder,  // a part of the path is a file
    IsAFolder,
    TooManyLinks,  // symbolic links in a loop, or too many of them
    InUse,         // another program holds the file (a sharing violation on Windows)
    InputOutput,   // the device failed
};

struct SystemError {
    SystemReason reason = SystemReason::Other;
    int code = 0;      // errno, or GetLastError() on Windows
    std::string text;  // the system's own words, for the reasons the program has none for

    bool operator==(const SystemError&) const = default;
};

// What a path named instead of an ordinary file.
enum class FileKind : std::uint8_t { Folder, Device, NamedPipe, Socket, Other };

namespace errors {

struct FileNameEmpty {
    bool operator==(const FileNameEmpty&) const = default;
};
struct FileNameInvalid {  // holds a character that file names cannot hold
    bool operator==(const FileNameInvalid&) const = default;
};
struct ReservedDeviceName {  // Windows keeps the name for the device `device` (NUL, CON, COM1 ...)
    std::string device;
    bool operator==(const ReservedDeviceName&) const = default;
};
struct NotAnOrdinaryFile {
    FileKind kind = FileKind::Other;
    bool operator==(const NotAnOrdinaryFile&) const = default;
};
struct FileTooLarge {
    std::uint64_t size = 0;
    std::uint64_t limit = 0;  // the largest size read
    bool operator==(const FileTooLarge&) const = default;
};
struct InputTooLarge {  // a pipe or device gave more than `limit` bytes
    std::uint64_t limit = 0;
    bool operator==(const InputTooLarge&) const = default;
};
struct CannotOpen {
    SystemError system;
    bool operator==(const CannotOpen&) const = default;
};
struct CannotRead {
    SystemError system;
    bool operator==(const CannotRead&) const = default;
};
struct CannotCreate {  // no new file could be made in `folder`
    std::filesystem::path folder;
    SystemError system;
    bool operator==(const CannotCreate&) const = default;
};
struct CannotWrite {
    SystemError system;
    bool operator==(const CannotWrite&) const = default;
};
struct CannotWriteToDisk {  // flushing or closing failed
    SystemError system;
    bool operator==(const CannotWriteToDisk&) const = default;
};
struct CannotSetPermissions {
    SystemError system;
    bool operator==(const CannotSetPermissions&) const = default;
};
struct CannotReplace {  // the new file could not take the old one's place; the old one is as it was
    SystemError system;
    bool operator==(const CannotReplace&) const = default;
};
// The old file was moved aside and the new one could not take its name: neither is lost, and
// both are named. `oldFile` is empty when the system removed the old file itself.
struct ReplaceUnfinished {
    std::filesystem::path newFile;
    std::filesystem::path oldFile;
    SystemError system;
    bool operator==(const ReplaceUnfinished&) const = default;
};
struct WriteProtected {  // the user may not write the file
    bool operator==(const WriteProtected&) const = default;
};
struct RewriteInPlaceFailed {  // the folder allows no new files; the file may be incomplete
    SystemError system;
    bool operator==(const RewriteInPlaceFailed&) const = default;
};
struct FolderNotFlushed {  // a warning: the file was written
    SystemError system;
    bool operator==(const FolderNotFlushed&) const = default;
};
}  // namespace errors

// What reading or writing a file fails with.
using FileError = ErrorOf<errors::FileNameEmpty, errors::FileNameInvalid, errors::ReservedDeviceName, errors::NotAnOrdinaryFile,
                          errors::FileTooLarge, errors::InputTooLarge, errors::CannotOpen, errors::CannotRead, errors::CannotCreate,
                          errors::CannotWrite, errors::CannotWriteToDisk, errors::CannotSetPermissions, errors::CannotReplace,
                          errors::ReplaceUnfinished, errors::WriteProtected, errors::RewriteInPlaceFailed, errors::FolderNotFlushed>;

// The system's reason that an error of a failed file operation carries, or nothing.
template <class... Kinds>
const SystemError* systemErrorOf(const ErrorOf<Kinds...>& error)
{
    return std::visit(
        [](const auto& kind) -> const SystemError* {
            if constexpr (requires { kind.system; })
                return &kind.system;
            else
                return nullptr;
        },
        error.what);
}

}  // namespace quorl
