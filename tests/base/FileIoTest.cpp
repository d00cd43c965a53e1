// Files at the edges: inputs that are not chart files, the permissions of new files, and
// folders that allow no new files.
#include "base/FileIo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>


#include "chart/ChartFile.h"
#include "support/FileSizeLimit.h"
#include "support/NonOrdinaryFiles.h"
#include "support/Permissions.h"
#include "support/TempDir.h"
#include "support/Watchdog.h"

namespace quorl {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

Chart someChart()
{
    Chart chart;
    chart.MaxMeasure = 4;
    chart.NoteGrid.set(0, 0, 1);
    chart.NoteGrid.set(3, 15, 4);
    return chart;
}

const ChartTexts kTexts{"曲", "ｷｬﾗ", "Part"};

std::string someChartFile()
{
    return formatChartText(someChart(), kTexts).value();
}

mode_t modeOf(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

ino_t inodeOf(const std::filesystem::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
}

class NotAChartFile : public ::testing::TestWithParam<testing::NotAChartFileCase> {};

TEST_P(NotAChartFile, IsRefusedBeforeItIsReadAndTheChartStays)
{
    TempDir dir;
    const std::filesystem::path path = GetParam().make(dir.path());
    Chart chart = someChart();
    chart.NowMeasure = 2;
    const Chart before = chart;

    Result<ChartTexts> texts = Error{"not read"};
    {
        testing::Watchdog watchdog(20);  // a read that blocks ends the test program
        texts = ReadChartFile(path, chart);
    }

    ASSERT_FALSE(texts);
    EXPECT_EQ(texts.error().message, GetParam().message);
    EXPECT_EQ(chart, before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, NotAChartFile, ::testing::ValuesIn(testing::notChartFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadWholeFile, TakesAFileUpToItsSizeLimit)
{
    TempDir dir;
    writeBytes(dir / "ten.txt", "0123456789");

    const Result<std::string> atTheLimit = readWholeFile(dir / "ten.txt", 10);
    const Result<std::string> overTheLimit = readWholeFile(dir / "ten.txt", 9);

    ASSERT_TRUE(atTheLimit) << atTheLimit.error().message;
    EXPECT_EQ(atTheLimit.value(), "0123456789");
    ASSERT_FALSE(overTheLimit);
    EXPECT_EQ(overTheLimit.error().message.rfind("the file holds 10 bytes, more than the 9 ", 0), 0u) << overTheLimit.error().message;
}

TEST(ReadWholeFile, FollowsASymbolicLinkToAnOrdinaryFile)
{
    TempDir dir;
    writeBytes(dir / "real.txt", "content");
    std::filesystem::create_symlink("real.txt", dir / "link.txt");
    std::filesystem::create_symlink("/dev/zero", dir / "device-link.txt");

    EXPECT_EQ(readWholeFile(dir / "link.txt").value(), "content");
    EXPECT_FALSE(readWholeFile(dir / "device-link.txt"));
}

struct UmaskCase {
    mode_t umask;
    mode_t mode;
};

// The process's umask is the user's say over new files; a new chart file gets 0666 less it.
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
            const Status saved = WriteChartFile(dir / "new.txt", someChart(), kTexts);
            std::_Exit(saved ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(modeOf(dir / "new.txt"), c.mode);
        EXPECT_EQ(readBytes(dir / "new.txt"), someChartFile());
    }
}

class LockedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::skipWherePermissionsDoNotBind();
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

    const Status saved = WriteChartFile(dir / "chart.txt", someChart(), kTexts);

    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ(readBytes(dir / "chart.txt"), someChartFile());
    EXPECT_EQ(inodeOf(dir / "chart.txt"), inode) << "written in place";
    EXPECT_EQ(modeOf(dir / "chart.txt"), 0640u);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

TEST_F(LockedFolder, RefusesAReadOnlyFileAndLeavesItAsItWas)
{
    ::chmod((dir / "chart.txt").c_str(), 0444);
    lock();

    const Status saved = WriteChartFile(dir / "chart.txt", someChart(), kTexts);

    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message, "cannot create a file in the folder " + dir.path().string() +
                                         ": Permission denied; nor can the file itself be written: Permission denied");
    EXPECT_EQ(readBytes(dir / "chart.txt"), kOld);
}

TEST_F(LockedFolder, RefusesANewFile)
{
    lock();

    const Status saved = WriteChartFile(dir / "new.txt", someChart(), kTexts);

    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message, "cannot create a file in the folder " + dir.path().string() + ": Permission denied");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

TEST_F(LockedFolder, SaysThatTheFileMayBeIncompleteWhenWritingInPlaceFails)
{
    lock();

    Status saved = Done{};
    {
        testing::FileSizeLimit limit(20);
        saved = WriteChartFile(dir / "chart.txt", someChart(), kTexts);
    }

    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message,
              "the folder allows no new files, so the file was being rewritten in place, and it may now be incomplete: "
              "cannot write the file: File too large");
}

// A folder that may be written but not read: the new file takes the old one's place, but
// the folder cannot be opened to flush the new name to disk. That is said, not hidden.
TEST_F(LockedFolder, ReportsAFolderThatCannotBeFlushed)
{
    lock(0333);

    const Status saved = WriteChartFile(dir / "chart.txt", someChart(), kTexts);

    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message,
              "the file was written, but its folder could not be flushed to disk, so a power cut now could bring back the old "
              "file: Permission denied");
    EXPECT_EQ(readBytes(dir / "chart.txt"), someChartFile());
}

}  // namespace
}  // namespace quorl
