// Files at the edges, on every system: what reading takes and refuses, what a write does to
// its target and to every fault of the shared table. FileIoPosixTest and FileIoWindowsTest
// hold what only one kind of system has.
#include "base/FileIo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "WriteTarget.h"
#include "base/FileIoShared.h"
#include "base/Utf8.h"
#include "support/ErrorValues.h"
#include "support/FileSizeLimit.h"
#include "support/Permissions.h"
#include "support/TempDir.h"
#include "support/WriteFaults.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using test_support::readBytes;
using test_support::TempDir;
using test_support::writeBytes;

using test_support::kNewContent;
using test_support::sorted;
using test_support::WriteTarget;

// The limit is inclusive: ten bytes pass at a limit of 10 and are refused at 9.
TEST(ReadWholeFile, TakesAFileUpToItsSizeLimit)
{
    TempDir dir;
    writeBytes(dir / "ten.txt", "0123456789");

    const Result<std::string, FileError> atTheLimit = readWholeFile(dir / "ten.txt", Readable::OrdinaryFiles, 10);
    const Result<std::string, FileError> overTheLimit = readWholeFile(dir / "ten.txt", Readable::OrdinaryFiles, 9);

    ASSERT_TRUE(atTheLimit);
    EXPECT_EQ(atTheLimit.value(), "0123456789");
    ASSERT_FALSE(overTheLimit);
    // The size found comes first and the limit second. An ordinary file's size can be named here,
    // while the stream error further down carries the limit alone.
    EXPECT_EQ(overTheLimit.error(), FileError(errors::FileTooLarge{10, 9}));
}

TEST(ReadWholeFile, SaysWhyAFileCannotBeOpened)
{
    TempDir dir;
    writeBytes(dir / "file.txt", "x");

    // Kept as a copy, because the Result it comes from is a temporary that ends with this
    // statement and two checks follow.
    const FileError missing = readWholeFile(dir / "missing.txt").error();
    EXPECT_TRUE(missing.is<errors::CannotOpen>());
    EXPECT_EQ(reasonOf(missing), SystemReason::NotFound);
    // An empty name has an error of its own and is not reported as a file that was not found.
    EXPECT_EQ(readWholeFile("").error(), FileError(errors::FileNameEmpty{}));
}

TEST(ReadWholeStream, TakesAStreamUpToTheLimitAndNoMore)
{
    std::istringstream ten("0123456789");
    // One byte past the limit is enough for a refusal; the ten bytes that would fit are not handed
    // back as a shortened result.
    std::istringstream eleven("0123456789A");

    EXPECT_EQ(readWholeStream(ten, 10).value(), "0123456789");
    EXPECT_EQ(readWholeStream(eleven, 10).error(), FileError(errors::InputTooLarge{10}));
}

TEST_F(WriteTarget, AnOrdinaryFileIsReplacedWhole)
{
    // Longer than the new content, so that a write that only covered the beginning would leave a
    // tail and fail the comparison below.
    writeBytes(dir / "old.txt", "an older and much longer content than the new one will have, to be replaced");

    ASSERT_TRUE(write(dir / "old.txt"));

    EXPECT_EQ(readBytes(dir / "old.txt"), kNewContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"old.txt"});
}

// Names in Japanese, as the window and the commands give them.
TEST_F(WriteTarget, AFileNamedInJapaneseIsWrittenAndRead)
{
    const std::filesystem::path path = dir / "譜面 髙橋.txt";

    ASSERT_TRUE(write(path));

    EXPECT_EQ(readWholeFile(path).value(), kNewContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"譜面 髙橋.txt"});
}

TEST_F(WriteTarget, ANewFileIsCreated)
{
    const Result<Written, FileError> written = write(dir / "new.txt");

    ASSERT_TRUE(written);
    EXPECT_FALSE(written.value().warning);
    EXPECT_EQ(readBytes(dir / "new.txt"), kNewContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"new.txt"});
}

// Every fault of the shared table, at the writer itself: the error says which and why, the
// old file stays, and no temporary file is left behind.
using WriteFault = test_support::AtAWriteFault;

TEST_P(WriteFault, IsReportedAndTheOldFileStays)
{
    // The row sets up its own fault in the folder and returns the path to write to. The listing
    // and the mode are taken after that, so that what the setup made or changed counts as the
    // state to keep.
    const fs::path target = GetParam().make(dir.path());
    const auto before = sorted(dir.entries());
    const auto keptMode = fs::status(dir / test_support::kKeptFile).permissions();

    // Starts as a success, so that only an error from the write itself can satisfy the
    // ASSERT_FALSE below.
    Result<Written, FileError> written = Written{};
    {
        // The limit holds for this block alone and is lifted before the checks. Rows that ask for
        // it depend on kNewContent being longer than 20 bytes, or the write would not run into it.
        test_support::FileSizeLimit limit(GetParam().underFileSizeLimit ? 20 : test_support::FileSizeLimit::kNone);
        written = writeWholeFile(target, kNewContent);
    }

    ASSERT_FALSE(written);
    // Only the kind and the reason are compared, so one table serves every system; further
    // details, such as the folder, are checked in WriteFaultDetails.
    EXPECT_EQ(kindIndexOf(written.error()), GetParam().kind);
    EXPECT_EQ(reasonOf(written.error()), GetParam().reason);
    EXPECT_EQ(readBytes(dir / test_support::kKeptFile), test_support::kKeptContent);
    EXPECT_EQ(fs::status(dir / test_support::kKeptFile).permissions(), keptMode);
    EXPECT_EQ(sorted(dir.entries()), before) << "a temporary file was left behind";
}

// The row's name becomes part of the test's name, so each must be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Faults, WriteFault, testing::ValuesIn(test_support::writeFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteFaultDetails, NameTheFolderThatAllowsNoNewFile)
{
    TempDir dir;

    const Result<Written, FileError> written = writeWholeFile(dir / "gone" / "new.txt", kNewContent);

    ASSERT_FALSE(written);
    // Must stop the test when it fails, since the next line dereferences what as() returns for
    // this kind.
    ASSERT_TRUE(written.error().is<errors::CannotCreate>());
    EXPECT_EQ(written.error().as<errors::CannotCreate>()->folder, dir / "gone");
    EXPECT_EQ(reasonOf(written.error()), SystemReason::NotFound);
}

TEST(SameFile, KnowsAFileUnderAnyName)
{
    TempDir dir;
    writeBytes(dir / "a.txt", "a");
    writeBytes(dir / "b.txt", "a");
    fs::create_hard_link(dir / "a.txt", dir / "hard.txt");
    // Needed for the path through ".." below: POSIX resolves "sub/.." only if sub exists.
    fs::create_directory(dir / "sub");

    EXPECT_TRUE(sameFile(dir / "a.txt", dir / "a.txt"));
    EXPECT_TRUE(sameFile(dir / "a.txt", dir / "hard.txt"));
    EXPECT_TRUE(sameFile(dir / "sub" / ".." / "a.txt", dir / "a.txt"));
    EXPECT_FALSE(sameFile(dir / "a.txt", dir / "b.txt")) << "the same bytes are not the same file";
    EXPECT_FALSE(sameFile(dir / "a.txt", dir / "missing.txt"));
}

// A file a crash leaves beside the chart says whose it is and what it holds, and is a name the
// file system takes however long the chart's name is.
TEST(TemporaryName, SaysWhoseItIsAndWhatItHolds)
{
    const fs::path folder = fs::path("charts");
    const std::string longName = [] {
        std::string name;
        // Each 譜 is three bytes in UTF-8, so the loop stops after 80 of them at 240 bytes, and
        // ".txt" makes 244. Adding ".new-" and ".tmp" gives 253, which leaves two bytes under 255
        // for what makes the name unique.
        while (name.size() < 240)
            name += "譜";
        return name + ".txt";
    }();
    for (const auto& [target, holding, begins] :
         {std::tuple{std::string("髙橋.txt"), fileio::Holding::NewBytes, std::string("髙橋.txt.new-")},
          std::tuple{std::string("song.txt"), fileio::Holding::OldFile, std::string("song.txt.old-")},
          std::tuple{longName, fileio::Holding::NewBytes, std::string("譜譜譜譜")}}) {
        const fs::path name = fileio::temporaryName(folder / pathFromUtf8(target), holding);
        const std::string shown = utf8Name(name.filename());

        EXPECT_EQ(name.parent_path(), folder);
        EXPECT_TRUE(shown.starts_with(begins)) << shown;
        EXPECT_TRUE(shown.ends_with(".tmp")) << shown;
        // Counted in the path's native units: bytes on POSIX, UTF-16 units on Windows.
        EXPECT_LE(name.filename().native().size(), 255u) << shown;
        EXPECT_TRUE(utf8::isValid(shown) && pathFromUtf8(shown) == name.filename()) << "a character was cut in half: " << shown;
    }
    // Same target and same purpose, yet two names, so that one write's temporary file does not
    // collide with another's.
    EXPECT_NE(fileio::temporaryName("a.txt", fileio::Holding::NewBytes), fileio::temporaryName("a.txt", fileio::Holding::NewBytes));
}

TEST(FolderState, TellsAFolderFromNothingAndFromAFile)
{
    TempDir dir;
    writeBytes(dir / "file.txt", "a");

    EXPECT_EQ(folderState(dir.path()), FolderState::Folder);
    EXPECT_EQ(folderState(dir / "missing"), FolderState::Missing);
    EXPECT_EQ(folderState(dir / "file.txt"), FolderState::NotAFolder);
}

}  // namespace
}  // namespace quorl
