// Files at the edges where POSIX has them: symbolic links, named pipes and devices, the
// permissions and the umask, folders that allow no new files.
#include "base/FileIo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "WriteTarget.h"
#include "support/ErrorValues.h"
#include "support/FileSizeLimit.h"
#include "support/NonOrdinaryFiles.h"
#include "support/Permissions.h"
#include "support/TempDir.h"
#include "support/Watchdog.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using test_support::readBytes;
using test_support::TempDir;
using test_support::writeBytes;

using test_support::kNewContent;
using test_support::sorted;
using test_support::WriteTarget;

mode_t modeOf(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

ino_t inodeOf(const fs::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
}

TEST(ReadWholeFile, FollowsASymbolicLinkToAnOrdinaryFileOnly)
{
    TempDir dir;
    writeBytes(dir / "real.txt", "content");
    fs::create_symlink("real.txt", dir / "link.txt");
    test_support::makeNamedPipe(dir / "pipe");
    fs::create_symlink("pipe", dir / "pipe-link.txt");

    EXPECT_EQ(readWholeFile(dir / "link.txt").value(), "content");
    EXPECT_EQ(readWholeFile(dir / "pipe-link.txt").error(), FileError(errors::NotAnOrdinaryFile{FileKind::NamedPipe}));
}

// What the commands read besides ordinary files: a pipe's writer may give any amount, up to
// the limit.
TEST(ReadWholeFile, ReadsANamedPipeAsAStreamWhenAskedTo)
{
    TempDir dir;
    const fs::path pipe = test_support::makeNamedPipe(dir / "pipe");
    std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << kNewContent; });

    Result<std::string, FileError> read = errors::FileNameEmpty{};  // until it is read
    {
        test_support::Watchdog watchdog(20);
        read = readWholeFile(pipe, Readable::FilesAndStreams);
        writer.join();
    }

    ASSERT_TRUE(read);
    EXPECT_EQ(read.value(), kNewContent);
}

TEST(ReadWholeFile, RefusesAnEndlessDeviceOnceItGivesMoreThanTheLimit)
{
    TempDir dir;
    const fs::path zero = test_support::makeZeroDevice(dir.path());
    if (zero.empty())
        GTEST_SKIP() << "only root may make a device";

    Result<std::string, FileError> read = errors::FileNameEmpty{};  // until it is read
    {
        test_support::Watchdog watchdog(20);
        read = readWholeFile(zero, Readable::FilesAndStreams, 1000);
    }

    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), FileError(errors::InputTooLarge{1000}));
}

TEST(ReadWholeFile, StillRefusesFoldersAndSocketsWhenStreamsAreTaken)
{
    TempDir dir;
    fs::create_directory(dir / "folder");

    EXPECT_EQ(readWholeFile(dir / "folder", Readable::FilesAndStreams).error(), FileError(errors::NotAnOrdinaryFile{FileKind::Folder}));
    EXPECT_EQ(readWholeFile(test_support::makeSocketFile(dir / "socket"), Readable::FilesAndStreams).error(),
              FileError(errors::NotAnOrdinaryFile{FileKind::Socket}));
}

TEST_F(WriteTarget, AnOrdinaryFileIsReplacedWholeAndKeepsItsMode)
{
    writeBytes(dir / "old.txt", "an older and much longer content than the new one will have, to be replaced");
    ::chmod((dir / "old.txt").c_str(), 0640);
    const ino_t before = inodeOf(dir / "old.txt");

    ASSERT_TRUE(write(dir / "old.txt"));

    EXPECT_EQ(readBytes(dir / "old.txt"), kNewContent);
    EXPECT_EQ(modeOf(dir / "old.txt"), 0640u);
    EXPECT_NE(inodeOf(dir / "old.txt"), before) << "replaced by a new file, not rewritten in place";
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"old.txt"});
}

TEST_F(WriteTarget, ALinkIsWrittenThroughAndStaysALink)
{
    writeBytes(dir / "real.txt", "old");
    fs::create_symlink("real.txt", dir / "link.txt");

    ASSERT_TRUE(write(dir / "link.txt"));

    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(readBytes(dir / "real.txt"), kNewContent);
}

// ln -s charts/new.html page.html: the page goes where the link points, and the link stays.
TEST_F(WriteTarget, ADanglingLinkGetsItsTargetMadeAndStaysALink)
{
    fs::create_directory(dir / "charts");
    fs::create_symlink("charts/new.html", dir / "page.html");

    ASSERT_TRUE(write(dir / "page.html"));

    EXPECT_TRUE(fs::is_symlink(dir / "page.html"));
    EXPECT_EQ(readBytes(dir / "charts" / "new.html"), kNewContent);
    EXPECT_EQ(sorted(dir.entries()), (std::vector<std::string>{"charts", "page.html"}));
}

// Each link's target counts from the link's own folder.
TEST_F(WriteTarget, AChainOfRelativeLinksIsFollowedFromEachLinksFolder)
{
    fs::create_directories(dir / "a" / "b");
    fs::create_symlink("a/first", dir / "start");
    fs::create_symlink("b/second", dir / "a" / "first");
    fs::create_symlink("../end.txt", dir / "a" / "b" / "second");

    ASSERT_TRUE(write(dir / "start"));

    EXPECT_EQ(readBytes(dir / "a" / "end.txt"), kNewContent);
    EXPECT_TRUE(fs::is_symlink(dir / "start"));
}

// A batch leaves the folder's flush to its caller: it is told the folder where the new name
// was given, the link's target's folder where the file was reached through a link.
TEST_F(WriteTarget, ABatchWriteNamesTheFolderItLeftUnflushed)
{
    fs::create_directory(dir / "pages");
    fs::create_symlink("pages/real.html", dir / "link.html");
    struct Case {
        fs::path written;
        FolderFlush flush;
        std::optional<fs::path> unflushed;
    };
    for (const Case& c :
         {Case{dir / "new.html", FolderFlush::ByTheCaller, dir.path()}, Case{dir / "link.html", FolderFlush::ByTheCaller, dir / "pages"},
          Case{dir / "flushed.html", FolderFlush::AfterTheFile, std::nullopt}}) {
        const Result<Written, FileError> written = writeWholeFile(c.written, kNewContent, c.flush);
        ASSERT_TRUE(written) << c.written;
        EXPECT_FALSE(written.value().warning) << c.written;
        EXPECT_EQ(written.value().unflushedFolder, c.unflushed) << c.written;
        EXPECT_EQ(readBytes(c.written), kNewContent);
    }
}

TEST_F(WriteTarget, ANamedPipeIsWrittenIntoAndStaysAPipe)
{
    const fs::path pipe = test_support::makeNamedPipe(dir / "pipe");
    std::string received;
    std::thread reader([&] {
        std::ifstream in(pipe, std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), {});
    });

    Result<Written, FileError> written = errors::FileNameEmpty{};  // until it is read
    {
        test_support::Watchdog watchdog(20);  // a writer that misses the pipe leaves the reader waiting
        written = write(pipe);
        reader.join();
    }

    ASSERT_TRUE(written);
    EXPECT_EQ(received, kNewContent);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"pipe"});
}

// `quorl2html song.txt /dev/null`, on a device of the test's own.
TEST_F(WriteTarget, ACharacterDeviceIsWrittenIntoAndStaysADevice)
{
    const fs::path null = test_support::makeNullDevice(dir.path());
    if (null.empty())
        GTEST_SKIP() << "only root may make a device";
    fs::create_symlink("null", dir / "link-to-null");

    ASSERT_TRUE(write(null));
    ASSERT_TRUE(write(dir / "link-to-null"));

    EXPECT_TRUE(fs::is_character_file(null));
    EXPECT_TRUE(fs::is_symlink(dir / "link-to-null"));
    EXPECT_EQ(sorted(dir.entries()), (std::vector<std::string>{"link-to-null", "null"}));
}

// /dev/stdout is such a link: /proc/self/fd/1 names whatever standard output is, here a pipe.
TEST_F(WriteTarget, ALinkToAnOpenPipeSendsTheBytesDownIt)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    fs::create_symlink("/proc/self/fd/" + std::to_string(ends[1]), dir / "stdout");

    const Result<Written, FileError> written = write(dir / "stdout");
    ::close(ends[1]);
    std::string received(kNewContent.size() + 10, '\0');
    const ssize_t got = ::read(ends[0], received.data(), received.size());
    ::close(ends[0]);

    ASSERT_TRUE(written);
    ASSERT_GT(got, 0);
    received.resize(static_cast<std::size_t>(got));
    EXPECT_EQ(received, kNewContent);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"stdout"});
}

struct UmaskCase {
    mode_t umask;
    mode_t mode;
};

// The process's umask is the user's say over new files; a new chart file gets 0666 less it.
TEST(SameFile, KnowsAFileThroughASymbolicLink)
{
    TempDir dir;
    writeBytes(dir / "a.txt", "a");
    fs::create_symlink("a.txt", dir / "soft.txt");

    EXPECT_TRUE(sameFile(dir / "soft.txt", dir / "a.txt"));
}

TEST(NewFile, GetsTheModeTheUmaskLeaves)
{
    for (const UmaskCase c : {UmaskCase{027, 0640}, UmaskCase{077, 0600}, UmaskCase{002, 0664}}) {
        SCOPED_TRACE(c.umask);
        TempDir dir;
        // In a child process, so that this one's umask stays as it is.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::umask(c.umask);
            std::_Exit(writeWholeFile(dir / "new.txt", kNewContent) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(modeOf(dir / "new.txt"), c.mode);
        EXPECT_EQ(readBytes(dir / "new.txt"), kNewContent);
    }
}

// Folders that allow no new files, where permissions bind (CTest runs these again as an
// unprivileged user).
class LockedFolder : public testing::Test {
protected:
    void SetUp() override
    {
        test_support::skipWherePermissionsDoNotBind();
        writeBytes(dir / "chart.txt", kOld);
    }

    void TearDown() override { ::chmod(dir.path().c_str(), 0700); }

    void lock(mode_t folderMode = 0555) { ASSERT_EQ(::chmod(dir.path().c_str(), folderMode), 0); }

    const std::string kOld = "an older chart file, longer than the new one will be, so that the end must go\r\n" + std::string(200, 'x');
    TempDir dir;
};

TEST_F(LockedFolder, RewritesAWritableFileInPlace)
{
    ::chmod((dir / "chart.txt").c_str(), 0640);
    const ino_t inode = inodeOf(dir / "chart.txt");
    lock();

    const Result<Written, FileError> written = writeWholeFile(dir / "chart.txt", kNewContent);

    ASSERT_TRUE(written);
    EXPECT_EQ(readBytes(dir / "chart.txt"), kNewContent);
    EXPECT_EQ(inodeOf(dir / "chart.txt"), inode) << "written in place";
    EXPECT_EQ(modeOf(dir / "chart.txt"), 0640u);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

TEST_F(LockedFolder, SaysThatTheFileMayBeIncompleteWhenWritingInPlaceFails)
{
    lock();

    Result<Written, FileError> written = Written{};
    {
        test_support::FileSizeLimit limit(20);
        written = writeWholeFile(dir / "chart.txt", kNewContent);
    }

    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), FileError(errors::RewriteInPlaceFailed{reason(SystemReason::FileTooLarge, EFBIG)}));
}

// A folder that may be written but not read: the new file takes the old one's place, but the
// folder cannot be opened to flush the new name to disk. The write is done, with a warning.
TEST_F(LockedFolder, WarnsOfAFolderThatCannotBeFlushedAndKeepsTheWrite)
{
    lock(0333);

    const Result<Written, FileError> written = writeWholeFile(dir / "chart.txt", kNewContent);

    ASSERT_TRUE(written);
    ASSERT_TRUE(written.value().warning);
    EXPECT_EQ(*written.value().warning, FileError(errors::FolderNotFlushed{reason(SystemReason::AccessDenied, EACCES)}));
    EXPECT_EQ(readBytes(dir / "chart.txt"), kNewContent);
}

// The same folder in a batch: no warning from the write, the same one from the flush after it.
TEST_F(LockedFolder, AFolderFlushedAfterABatchWarnsAsTheWriteWould)
{
    lock(0333);

    const Result<Written, FileError> written = writeWholeFile(dir / "chart.txt", kNewContent, FolderFlush::ByTheCaller);

    ASSERT_TRUE(written);
    EXPECT_FALSE(written.value().warning);
    ASSERT_EQ(written.value().unflushedFolder, dir.path());
    EXPECT_EQ(flushFolder(dir.path()), FileError(errors::FolderNotFlushed{reason(SystemReason::AccessDenied, EACCES)}));
    EXPECT_EQ(readBytes(dir / "chart.txt"), kNewContent);
}

}  // namespace
}  // namespace quorl
