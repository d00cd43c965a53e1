#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Result.h"

// Whole-file reads and writes. Messages give the system's reason but not the path: the
// caller knows which file it asked for and names it once.
namespace quorl {

// The whole content of the file at `path`.
Result<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces the file at `path` by `bytes`, all or nothing: the bytes go to a temporary file
// beside the target, which is flushed to disk and then renamed over it. On any failure the
// old file is untouched and the temporary file is gone. A symbolic link is written
// through, and an existing file keeps its permissions.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quorl
