#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Result.h"

// Whole-file reads and writes. Messages give the system's reason but not the path: the
// caller knows which file it asked for and names it once.
namespace quorl {

// The largest file read by default: far beyond anything this program writes (a full chart
// file is about 5 KB, its page about 480 KB), and small enough to hold in memory at once.
inline constexpr std::uint64_t kLargestFileRead = 16 * 1024 * 1024;

// The whole content of the ordinary file at `path`. A folder, a device, a named pipe or a
// socket is refused before anything is opened for reading, so that nothing blocks, and so
// is a file larger than `sizeLimit`, whose size the message gives.
[[nodiscard]] Result<std::string> readWholeFile(const std::filesystem::path& path, std::uint64_t sizeLimit = kLargestFileRead);

// Replaces the content of the file at `path` by `bytes`, all or nothing: the bytes go to a
// temporary file beside the target, which is flushed to disk and renamed over it; then the
// folder is flushed, so that the new name survives a power cut. On a failure before the
// rename the old file is untouched and the temporary file is gone; a failure to flush the
// folder after it is reported as well. A symbolic link is written through; an existing file
// keeps its permissions, and a new one gets 0666 less the process's umask.
//
// One case cannot be all or nothing: a folder that allows no new files (its permissions, a
// read-only mount) holding a file that may be written. That file is rewritten in place, as
// text editors do, and a failure on the way says that it may now be incomplete.
[[nodiscard]] Status writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quorl
