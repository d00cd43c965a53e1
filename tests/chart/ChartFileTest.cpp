#include "chart/ChartFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;
using testing::FileSizeLimit;

Chart typedChart()
{
    Chart chart;
    chart.MaxMeasure = 4;
    chart.NoteGrid.set(0, 0, 1);
    chart.NoteGrid.set(3, 15, 4);
    return chart;
}

TEST(ChartFile, SavesAndOpensAChart)
{
    TempDir dir;
    const ChartTexts texts{"曲", "キャラ", "パート"};
    ASSERT_TRUE(WriteChartFile(dir / "chart.txt", typedChart(), texts));

    Chart read;
    read.CursorRow = 12;
    read.NowMeasure = 6;
    const Result<ChartTexts> readTexts = ReadChartFile(dir / "chart.txt", read);

    ASSERT_TRUE(readTexts) << readTexts.error().message;
    EXPECT_EQ(readTexts.value(), texts);
    Chart expected = typedChart();
    expected.CursorRow = 12;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

TEST(ChartFile, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", "an older and much longer content than the new chart file will have, to be replaced");
    ::chmod((dir / "chart.txt").c_str(), 0640);

    ASSERT_TRUE(WriteChartFile(dir / "chart.txt", Chart{}, {}));

    EXPECT_EQ(readBytes(dir / "chart.txt"), "\r\n\r\n\r\n 2 \r\n0000000000000000\r\n0000000000000000\r\n");
    struct stat info {};
    ASSERT_EQ(::stat((dir / "chart.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(ChartFile, WritesThroughASymbolicLink)
{
    TempDir dir;
    writeBytes(dir / "real.txt", "old");
    std::filesystem::create_symlink("real.txt", dir / "link.txt");

    ASSERT_TRUE(WriteChartFile(dir / "link.txt", Chart{}, {"s", "c", "p"}));

    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_EQ(readBytes(dir / "real.txt").substr(0, 9), "s\r\nc\r\np\r\n");
}

struct SaveFailureCase {
    const char* name;
    friend void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.name; }
    std::function<std::filesystem::path(const TempDir&)> target;
    std::string reason;
};

class SaveFailure : public ::testing::TestWithParam<SaveFailureCase> {};

TEST_P(SaveFailure, ReportsTheReasonAndLeavesTheOldFileAndNoTemporaryFile)
{
    TempDir dir;
    const std::string old = "the chart that was saved before\r\n";
    writeBytes(dir / "chart.txt", old);
    const std::filesystem::path target = GetParam().target(dir);
    const auto before = dir.entries();

    Status saved = Done{};
    {
        FileSizeLimit limit(std::string_view(GetParam().name) == "DiskFull" ? 20 : RLIM_INFINITY);
        saved = WriteChartFile(target, typedChart(), {"s", "c", "p"});
    }

    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().message.find(GetParam().reason), std::string::npos) << saved.error().message;
    EXPECT_EQ(readBytes(dir / "chart.txt"), old);
    auto after = dir.entries();
    std::sort(after.begin(), after.end());
    auto expected = before;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveFailure,
    ::testing::Values(
        SaveFailureCase{"DiskFull", [](const TempDir& d) { return d / "chart.txt"; }, "File too large"},
        SaveFailureCase{"FolderVanished", [](const TempDir& d) { return d / "gone" / "chart.txt"; }, "No such file or directory"},
        SaveFailureCase{"TargetIsAFolder",
                        [](const TempDir& d) {
                            std::filesystem::create_directory(d / "folder.txt");
                            return d / "folder.txt";
                        },
                        "Is a directory"},
        SaveFailureCase{"NameTooLong", [](const TempDir& d) { return d / std::string(300, 'n'); }, "File name too long"},
        SaveFailureCase{"NulInName", [](const TempDir& d) { return d / std::string("a\0b.txt", 7); }, "cannot hold"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartFile, RefusesATextItCannotHoldAndWritesNothing)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", "old");

    const Status saved = WriteChartFile(dir / "chart.txt", Chart{}, {"🎵", "", ""});

    ASSERT_FALSE(saved);
    EXPECT_EQ(readBytes(dir / "chart.txt"), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

struct OpenFailureCase {
    const char* fileName;
    std::string reason;
    friend void PrintTo(const OpenFailureCase& c, std::ostream* os) { *os << c.fileName; }
};

class OpenFailure : public ::testing::TestWithParam<OpenFailureCase> {};

TEST_P(OpenFailure, LeavesTheChartAsItWas)
{
    TempDir dir;
    writeBytes(dir / "refused.txt", "s\r\nc\r\np\r\n 2 \r\n1000000000000000\r\n10000\r\n");
    std::filesystem::create_directory(dir / "folder");
    Chart chart = typedChart();
    chart.NowMeasure = 2;
    chart.CursorRow = 7;
    chart.NoteGrid.set(250, 3, 2);
    const Chart before = chart;

    const Result<ChartTexts> texts = ReadChartFile(dir / GetParam().fileName, chart);

    ASSERT_FALSE(texts);
    EXPECT_NE(texts.error().message.find(GetParam().reason), std::string::npos) << texts.error().message;
    EXPECT_EQ(chart, before);
}

INSTANTIATE_TEST_SUITE_P(Files, OpenFailure,
                         ::testing::Values(OpenFailureCase{"missing.txt", "cannot open the file: No such file"},
                                           OpenFailureCase{"folder", "this is not an ordinary file but a folder"},
                                           OpenFailureCase{"refused.txt", "line 6: a measure line needs 16 digits"}));

}  // namespace
}  // namespace quorl
