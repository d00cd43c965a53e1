#pragma once

// What the reads and writes of every system share (FileIoPosix.cpp, FileIoWindows.cpp): the
// checks of a file name, the names of temporary files, the refusal of what is too large.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/FileErrors.h"

namespace quorl::fileio {

// The checks every path gets before the system sees it.
std::optional<FileError> badFileName(const std::filesystem::path& path);

// The folder a file at `path` lies in, "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& path);

// What a read that has taken `size` bytes says when that is more than `limit`: a file is too
// large, a stream gives too much.
FileError tooLarge(bool stream, std::uint64_t size, std::uint64_t limit);

// Appends `chunk` to `content`; an error once the content is larger than `limit`.
std::optional<FileError> appendWithin(std::string& content, std::string_view chunk, std::uint64_t limit, bool stream);

// How an attempt to make a temporary file under a name went.
enum class Attempt { Made, NameTaken, Failed };

// What a file beside the one being written holds while it is written: the new bytes, or (on
// Windows, for the moment of the replace) the old file.
enum class Holding { NewBytes, OldFile };

// The longest that a temporary name adds to the name of the file it stands beside.
inline constexpr std::size_t kTemporarySuffixLength = 17;  // ".new-a1B2c3D4.tmp"

// A fresh name for a file beside `target` that holds what `holding` says, which tells whose it is
// if a crash leaves it behind: "song.txt.new-a1B2c3D4.tmp", "song.txt.old-e5F6g7H8.tmp" (the
// target's name shortened where the whole would be too long for a file name).
std::filesystem::path temporaryName(const std::filesystem::path& target, Holding holding);

// Makes a temporary file beside `target` with `create`, which is given a fresh name each time
// the last one was taken. Gives the name it made, or nothing when `create` failed otherwise or
// no name was free.
template <class Create>
std::optional<std::filesystem::path> createTemporaryFile(const std::filesystem::path& target, Create&& create)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::filesystem::path name = temporaryName(target, Holding::NewBytes);
        switch (create(name)) {
        case Attempt::Made: return name;
        case Attempt::NameTaken: continue;
        case Attempt::Failed: return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace quorl::fileio
