// Files at the edges where Windows has them: the read-only attribute, files other programs
// hold for a moment or for good, a replace that stops halfway, device names, long paths, and
// what a replaced file keeps.
#include "base/FileIo.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "WriteTarget.h"
#include "base/WindowsFileCalls.h"
#include "support/ErrorValues.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using fileio::WindowsFileCalls;
using test_support::readBytes;
using test_support::sorted;
using test_support::TempDir;
using test_support::writeBytes;

using test_support::kNewContent;
const std::string kOldContent = "the old content\r\n";

// Holds `path` open as another program does, sharing reading and writing but not deletion
// (an editor, a virus scanner), from a thread of its own for `duration`.
class HeldByAnotherProgram {
public:
    HeldByAnotherProgram(const fs::path& path, std::chrono::milliseconds duration)
    {
        const HANDLE handle =
            ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot hold the file");
        thread_ = std::thread([handle, duration] {
            std::this_thread::sleep_for(duration);
            ::CloseHandle(handle);
        });
    }
    ~HeldByAnotherProgram() { thread_.join(); }
    HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
    HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;

private:
    std::thread thread_;
};

TEST(WindowsFile, ABriefHoldByAnotherProgramIsWaitedOut)
{
    TempDir dir;
    writeBytes(dir / "held.txt", kOldContent);

    Result<Written, FileError> written = errors::FileNameEmpty{};  // until it is written
    {
        const HeldByAnotherProgram scanner(dir / "held.txt", std::chrono::milliseconds(300));
        written = writeWholeFile(dir / "held.txt", kNewContent);
    }

    EXPECT_TRUE(written) << testing::PrintToString(written.error());
    EXPECT_EQ(readBytes(dir / "held.txt"), kNewContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"held.txt"});
}

// A program that keeps the file open without sharing its deletion: the write is refused after
// a wait, before anything is written, and the message says why.
TEST(WindowsFile, AFileHeldForGoodIsRefusedAndKept)
{
    TempDir dir;
    writeBytes(dir / "held.txt", kOldContent);

    Result<Written, FileError> written = Written{};
    {
        const HeldByAnotherProgram editor(dir / "held.txt", std::chrono::seconds(5));
        written = writeWholeFile(dir / "held.txt", kNewContent);
    }

    ASSERT_FALSE(written);
    EXPECT_EQ(reasonOf(written.error()), SystemReason::InUse);
    EXPECT_EQ(readBytes(dir / "held.txt"), kOldContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"held.txt"}) << "a temporary file was left behind";
}

// The system's calls with faults made in them, as Windows makes them where Wine does not.
class FaultyReplace : public testing::Test {
protected:
    void SetUp() override
    {
        writeBytes(dir / "chart.txt", kOldContent);
        calls.patience = std::chrono::milliseconds(300);
    }

    Result<Written, FileError> write() { return fileio::writeWholeFile(dir / "chart.txt", kNewContent, calls); }

    static BOOL failWith(DWORD error)
    {
        ::SetLastError(error);
        return FALSE;
    }

    TempDir dir;
    WindowsFileCalls calls = fileio::systemFileCalls();
    const WindowsFileCalls& system = fileio::systemFileCalls();
};

TEST_F(FaultyReplace, TwoSharingViolationsAndThenSuccessSave)
{
    int attempts = 0;
    calls.replaceFile = [&](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
        return ++attempts <= 2 ? failWith(ERROR_SHARING_VIOLATION) : system.replaceFile(replaced, replacement, backup);
    };

    const Result<Written, FileError> written = write();

    EXPECT_TRUE(written);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(readBytes(dir / "chart.txt"), kNewContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

// ERROR_UNABLE_TO_MOVE_REPLACEMENT as ReplaceFileW documents it with a backup name, which the
// writer always gives: both files keep their names. The old file is as it was; the new one goes.
TEST_F(FaultyReplace, AReplaceThatMovedNothingLeavesTheOldFile)
{
    calls.replaceFile = [&](const wchar_t*, const wchar_t*, const wchar_t*) { return failWith(ERROR_UNABLE_TO_MOVE_REPLACEMENT); };

    const Result<Written, FileError> written = write();

    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().is<errors::CannotReplace>()) << testing::PrintToString(written.error());
    EXPECT_EQ(readBytes(dir / "chart.txt"), kOldContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

// Some network and non-NTFS drives cannot replace at all: the new file is moved over the old
// one instead, and the chart keeps its hidden attribute all the same.
TEST_F(FaultyReplace, ADriveThatCannotReplaceIsWrittenByAMove)
{
    for (const DWORD refusal : {ERROR_INVALID_FUNCTION, ERROR_NOT_SUPPORTED, ERROR_INVALID_PARAMETER}) {
        ::SetFileAttributesW((dir / "chart.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
        writeBytes(dir / "chart.txt", kOldContent);
        ASSERT_TRUE(::SetFileAttributesW((dir / "chart.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
        calls.replaceFile = [&](const wchar_t*, const wchar_t*, const wchar_t*) { return failWith(refusal); };

        const Result<Written, FileError> written = write();

        EXPECT_TRUE(written) << refusal << ": " << testing::PrintToString(written.error());
        EXPECT_EQ(readBytes(dir / "chart.txt"), kNewContent) << refusal;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"}) << refusal;
        EXPECT_TRUE(::GetFileAttributesW((dir / "chart.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN) << refusal;
    }
}

// A file the user may write but not delete (its folder's or its own rights) cannot be replaced:
// it is rewritten where it stands, as where a folder allows no new files.
TEST_F(FaultyReplace, AFileThatMayBeWrittenButNotDeletedIsWrittenInPlace)
{
    int replaces = 0;
    calls.deleteAccess = [&](const wchar_t* path) -> DWORD {
        return fs::path(path).filename() == "chart.txt" ? ERROR_ACCESS_DENIED : system.deleteAccess(path);
    };
    calls.replaceFile = [&](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
        ++replaces;
        return system.replaceFile(replaced, replacement, backup);
    };

    const Result<Written, FileError> written = write();

    EXPECT_TRUE(written) << testing::PrintToString(written.error());
    EXPECT_EQ(replaces, 0);
    EXPECT_EQ(readBytes(dir / "chart.txt"), kNewContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

// What cannot pass by waiting is reported at once: a read-only file before any replace, and a
// refusal that comes again for the same reason while nothing holds the files.
TEST_F(FaultyReplace, ARefusalThatWaitingCannotMendIsReportedAtOnce)
{
    int replaces = 0;
    calls.patience = std::chrono::milliseconds(60000);  // long enough that a wait would show
    calls.replaceFile = [&](const wchar_t*, const wchar_t*, const wchar_t*) {
        ++replaces;
        return failWith(ERROR_ACCESS_DENIED);
    };

    const Result<Written, FileError> denied = write();
    EXPECT_EQ(replaces, 2) << "tried once more, then gave up";
    ASSERT_FALSE(denied);
    EXPECT_EQ(denied.error(), FileError(errors::CannotReplace{reason(SystemReason::AccessDenied, ERROR_ACCESS_DENIED)}));
    EXPECT_EQ(readBytes(dir / "chart.txt"), kOldContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});

    replaces = 0;
    ASSERT_TRUE(::SetFileAttributesW((dir / "chart.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    const Result<Written, FileError> readOnly = write();
    EXPECT_EQ(readOnly.error(), FileError(errors::WriteProtected{}));
    EXPECT_EQ(replaces, 0);
    ::SetFileAttributesW((dir / "chart.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// ERROR_UNABLE_TO_MOVE_REPLACEMENT_2: the old file sits under the backup name and the new one
// under its temporary name. The new one takes the name; the backup goes.
TEST_F(FaultyReplace, AReplaceThatMovedTheOldFileAsideIsFinishedByAMove)
{
    calls.replaceFile = [&](const wchar_t* replaced, const wchar_t*, const wchar_t* backup) {
        ::MoveFileExW(replaced, backup, 0);
        return failWith(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
    };

    const Result<Written, FileError> written = write();

    EXPECT_TRUE(written);
    EXPECT_EQ(readBytes(dir / "chart.txt"), kNewContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

// When the new file cannot take the name either, nothing that holds the chart is deleted, and
// the error says where the new file and the old one are.
TEST_F(FaultyReplace, AReplaceThatCannotBeFinishedKeepsBothFilesAndNamesThem)
{
    calls.replaceFile = [&](const wchar_t* replaced, const wchar_t*, const wchar_t* backup) {
        ::MoveFileExW(replaced, backup, 0);
        return failWith(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
    };
    calls.moveFile = [](const wchar_t*, const wchar_t*) { return failWith(ERROR_ACCESS_DENIED); };

    const Result<Written, FileError> written = write();

    ASSERT_FALSE(written);
    const auto* unfinished = written.error().as<errors::ReplaceUnfinished>();
    ASSERT_NE(unfinished, nullptr) << testing::PrintToString(written.error());
    EXPECT_EQ(readBytes(unfinished->newFile), kNewContent);
    EXPECT_EQ(readBytes(unfinished->oldFile), kOldContent);
    EXPECT_EQ(dir.entries().size(), 2u);
}

// A replace that fails cleanly leaves the old file and no temporary file.
TEST_F(FaultyReplace, AReplaceRefusedForGoodLeavesTheOldFile)
{
    calls.replaceFile = [](const wchar_t*, const wchar_t*, const wchar_t*) { return failWith(ERROR_USER_MAPPED_FILE); };

    const Result<Written, FileError> written = write();

    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), FileError(errors::CannotReplace{reason(SystemReason::InUse, ERROR_USER_MAPPED_FILE)}));
    EXPECT_EQ(readBytes(dir / "chart.txt"), kOldContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

TEST(WindowsFile, ReadOnlyIsRefusedAndKeepsItsAttribute)
{
    TempDir dir;
    writeBytes(dir / "locked.txt", kOldContent);
    ASSERT_TRUE(::SetFileAttributesW((dir / "locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));

    const Result<Written, FileError> written = writeWholeFile(dir / "locked.txt", kNewContent);

    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), FileError(errors::WriteProtected{}));
    EXPECT_EQ(readBytes(dir / "locked.txt"), kOldContent);
    EXPECT_TRUE(::GetFileAttributesW((dir / "locked.txt").c_str()) & FILE_ATTRIBUTE_READONLY);
}

// A replaced file is the same file to Windows: it stays hidden, and it is marked for backup
// as any changed file is.
TEST(WindowsFile, ReplacedStaysHiddenAndIsMarkedForBackup)
{
    TempDir dir;
    writeBytes(dir / "hidden.txt", kOldContent);
    ASSERT_TRUE(::SetFileAttributesW((dir / "hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));

    ASSERT_TRUE(writeWholeFile(dir / "hidden.txt", kNewContent));

    const DWORD attributes = ::GetFileAttributesW((dir / "hidden.txt").c_str());
    EXPECT_EQ(readBytes(dir / "hidden.txt"), kNewContent);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_ARCHIVE);
}

// Past MAX_PATH: folders made with the long form, the file written and read by its plain path.
TEST(WindowsFile, APathOf300CharactersSavesAndOpens)
{
    TempDir dir;
    fs::path folder = dir.path();
    while (folder.native().size() < 300) {
        folder /= std::wstring(40, L'譜');
        ASSERT_TRUE(::CreateDirectoryW(fileio::systemPath(folder).c_str(), nullptr)) << ::GetLastError();
    }
    ASSERT_TRUE(fileio::systemPath(folder).native().starts_with(LR"(\\?\)"));
    const fs::path file = folder / L"譜面.txt";
    ASSERT_GE(file.native().size(), 300u);

    const Result<Written, FileError> written = writeWholeFile(file, kNewContent);
    const Result<std::string, FileError> read = readWholeFile(file);

    EXPECT_TRUE(written) << testing::PrintToString(written.error());
    ASSERT_TRUE(read) << testing::PrintToString(read.error());
    EXPECT_EQ(read.value(), kNewContent);
}

// NUL alone is the device, as /dev/null is elsewhere: written into, read as a stream, and
// never replaced by a file.
TEST(WindowsFile, TheNulDeviceIsWrittenIntoAndNotReadAsAFile)
{
    TempDir dir;
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    const Result<Written, FileError> written = writeWholeFile("NUL", kNewContent);
    const Result<std::string, FileError> asFile = readWholeFile("nul");
    const Result<std::string, FileError> asStream = readWholeFile("NUL", Readable::FilesAndStreams);
    fs::current_path(before);

    EXPECT_TRUE(written) << testing::PrintToString(written.error());
    EXPECT_EQ(asFile.error(), FileError(errors::NotAnOrdinaryFile{FileKind::Device}));
    EXPECT_EQ(asStream.value(), "");
    EXPECT_TRUE(dir.entries().empty()) << "NUL was made a file";
}

// A device's name with an extension, or in a folder, is the device on Windows 10 and a file on
// Windows 11: refused on both, before anything is written or read.
TEST(WindowsFile, ADeviceNameWithAnExtensionOrAFolderIsRefused)
{
    TempDir dir;
    fs::create_directory(dir / "sub");
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    for (const auto& [name, device] : {std::pair{fs::path(L"nul.html"), "NUL"}, std::pair{fs::path(LR"(sub\con.txt)"), "CON"},
                                       std::pair{dir / "NUL", "NUL"}, std::pair{fs::path(L"Com1.tar.gz"), "COM1"},
                                       std::pair{fs::path(L"lpt\u00B9 .txt"), "LPT\u00B9"}, std::pair{fs::path(L"aux."), "AUX"}}) {
        EXPECT_EQ(writeWholeFile(name, kNewContent).error(), FileError(errors::ReservedDeviceName{device})) << name;
        EXPECT_EQ(readWholeFile(name).error(), FileError(errors::ReservedDeviceName{device})) << name;
    }
    EXPECT_TRUE(writeWholeFile("nullish.txt", kNewContent)) << "a longer name is no device";
    fs::current_path(before);
    EXPECT_EQ(sorted(dir.entries()), (std::vector<std::string>{"nullish.txt", "sub"}));
}

// CON opens only for reading (the keyboard) or for writing (the screen): it is written into,
// and a read that wants files refuses it as the device it is.
TEST(WindowsFile, TheConsoleIsADeviceToo)
{
    const HANDLE screen = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE)
        GTEST_SKIP() << "this process has no console (Wine gives it none it can open)";
    ::CloseHandle(screen);
    TempDir dir;
    const fs::path console = dir / "CON";

    EXPECT_TRUE(writeWholeFile(console, "")) << testing::PrintToString(writeWholeFile(console, "").error());
    EXPECT_EQ(readWholeFile(console).error(), FileError(errors::NotAnOrdinaryFile{FileKind::Device}));
    EXPECT_TRUE(dir.entries().empty()) << "CON was made a file";
}

// Symbolic links are known by their reparse tag, as the system knows them, and written through
// as on other systems: to the file they lead to, made when there is none yet.
class WindowsLink : public testing::Test {
protected:
    // Whether the link could be made: Windows makes them with developer mode or the right to;
    // Wine says it made one and makes none.
    bool link(const char* name, const wchar_t* target)
    {
        return ::CreateSymbolicLinkW((dir / name).c_str(), target, SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) && isLink(name);
    }
    bool isLink(const char* name) const
    {
        const DWORD attributes = ::GetFileAttributesW((dir / name).c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    }

    TempDir dir;
};

TEST_F(WindowsLink, ToAFileIsWrittenThrough)
{
    writeBytes(dir / "target.txt", kOldContent);
    if (!link("link.txt", L"target.txt"))
        GTEST_SKIP() << "no symbolic links can be made here";

    ASSERT_TRUE(writeWholeFile(dir / "link.txt", kNewContent));

    EXPECT_EQ(readBytes(dir / "target.txt"), kNewContent);
    EXPECT_TRUE(isLink("link.txt"));
}

TEST_F(WindowsLink, ThatLeadsNowhereYetMakesItsTarget)
{
    if (!link("link.txt", L"target.txt"))
        GTEST_SKIP() << "no symbolic links can be made here";

    const Result<Written, FileError> written = writeWholeFile(dir / "link.txt", kNewContent);

    ASSERT_TRUE(written) << testing::PrintToString(written.error());
    EXPECT_EQ(readBytes(dir / "target.txt"), kNewContent);
    EXPECT_TRUE(isLink("link.txt"));
}

// Some WebDAV and NAS drives give every file an id of zeros: there the final paths tell files
// apart, where ids would call every output its input.
TEST(SameFileIdentity, GoesByIdsWhereBothHaveOneAndByFinalPathsElse)
{
    const auto identity = [](ULONGLONG volume, BYTE idByte, std::wstring finalPath) {
        fileio::FileIdentity made;
        made.volume = volume;
        made.id.Identifier[3] = idByte;
        made.finalPath = std::move(finalPath);
        return made;
    };
    const std::wstring share = LR"(\\?\UNC\nas\charts\)";
    const struct {
        const char* name;
        fileio::FileIdentity a, b;
        bool same;
    } cases[] = {
        {"the same id", identity(7, 1, L""), identity(7, 1, L""), true},
        {"another id", identity(7, 1, L""), identity(7, 2, L""), false},
        {"the same id on another volume", identity(7, 1, L""), identity(8, 1, L""), false},
        {"zeros, the same path", identity(7, 0, share + L"曲.html"), identity(7, 0, share + L"曲.html"), true},
        {"zeros, the same path in other case", identity(7, 0, share + L"Song.HTML"), identity(7, 0, share + L"song.html"), true},
        {"zeros, other paths", identity(7, 0, share + L"曲.txt"), identity(7, 0, share + L"曲.html"), false},
        {"zeros and no path", identity(7, 0, L""), identity(7, 0, L""), false},
        {"an id against zeros", identity(7, 1, L""), identity(7, 0, share + L"曲.html"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileio::sameFileIdentity(c.a, c.b), c.same) << c.name;
        EXPECT_EQ(fileio::sameFileIdentity(c.b, c.a), c.same) << c.name << ", the other way round";
    }
}

}  // namespace
}  // namespace quorl
