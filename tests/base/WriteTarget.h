#pragma once

// What the writer's tests share on every system: the bytes they write, and the fixture of a
// write into a folder of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "support/TempDir.h"

namespace quorl::test_support {

inline const std::string kNewContent = "the new content of the file\r\n";

inline std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// What every write leaves behind: the new bytes at the target, nothing else new in the folder.
class WriteTarget : public testing::Test {
protected:
    Result<Written, FileError> write(const std::filesystem::path& path) { return writeWholeFile(path, kNewContent); }

    TempDir dir;
};

}  // namespace quorl::test_support
