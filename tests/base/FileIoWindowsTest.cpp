// Files at the edges where Windows has them: the read-only attribute, files another program
// holds open, device names, and what a replaced file keeps.
#include "base/FileIo.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "support/ErrorValues.h"
#include "support/TempDir.h"
#include "WriteTarget.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

using testing::kNewContent;
const std::string kOldContent = "the old content\r\n";

// An editor or a browser that has the file open without sharing it: the write is refused
// before anything is written, and the message says why.
TEST(WindowsFile, HeldOpenByAnotherProgramIsRefusedAndKept)
{
    TempDir dir;
    writeBytes(dir / "held.txt", kOldContent);
    const HANDLE held = ::CreateFileW((dir / "held.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    const Result<Written> written = writeWholeFile(dir / "held.txt", kNewContent);
    ::CloseHandle(held);

    ASSERT_FALSE(written);
    EXPECT_EQ(reasonOf(written.error()), SystemReason::InUse);
    EXPECT_EQ(readBytes(dir / "held.txt"), kOldContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"held.txt"}) << "a temporary file was left behind";
}

TEST(WindowsFile, ReadOnlyIsRefusedAndKeepsItsAttribute)
{
    TempDir dir;
    writeBytes(dir / "locked.txt", kOldContent);
    ASSERT_TRUE(::SetFileAttributesW((dir / "locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));

    const Result<Written> written = writeWholeFile(dir / "locked.txt", kNewContent);

    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), Error(errors::WriteProtected{}));
    EXPECT_EQ(readBytes(dir / "locked.txt"), kOldContent);
    EXPECT_TRUE(::GetFileAttributesW((dir / "locked.txt").c_str()) & FILE_ATTRIBUTE_READONLY);
}

// A replaced file is the same file to Windows: its other attributes stay.
TEST(WindowsFile, ReplacedKeepsItsAttributes)
{
    TempDir dir;
    writeBytes(dir / "hidden.txt", kOldContent);
    ASSERT_TRUE(::SetFileAttributesW((dir / "hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    ASSERT_TRUE(writeWholeFile(dir / "hidden.txt", kNewContent));

    EXPECT_EQ(readBytes(dir / "hidden.txt"), kNewContent);
    EXPECT_TRUE(::GetFileAttributesW((dir / "hidden.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// NUL is a device in every folder, as /dev/null is elsewhere: written into, read as a stream,
// and never replaced by a file.
TEST(WindowsFile, TheNulDeviceIsWrittenIntoAndNotReadAsAFile)
{
    TempDir dir;
    const fs::path nul = dir / "NUL";

    EXPECT_TRUE(writeWholeFile(nul, kNewContent));
    EXPECT_EQ(readWholeFile(nul).error(), Error(errors::NotAnOrdinaryFile{FileKind::Device}));
    EXPECT_EQ(readWholeFile(nul, Readable::FilesAndStreams).value(), "");
    EXPECT_TRUE(dir.entries().empty()) << "NUL was made a file";
}

}  // namespace
}  // namespace quorl
