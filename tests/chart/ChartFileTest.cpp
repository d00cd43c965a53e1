/*
 * Saves charts with WriteChartFile and opens them with ReadChartFile on real paths in a temporary
 * folder, then compares the chart, the texts or the bytes on disk with what must remain. A failed
 * save has to leave the old content alone, and a failed open has to leave the caller's Chart equal
 * to a copy taken before the call. Most failures come from tables, whose entries name or make the
 * path and give the error to expect. A call that runs under a size limit or a watchdog has a block
 * of its own, so the guard ends before the assertions.
 */
#include "chart/ChartFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "support/ChartFixtures.h"
#include "support/ErrorValues.h"
#include "support/FileSizeLimit.h"
#include "support/NonOrdinaryFiles.h"
#include "support/Permissions.h"
#include "support/TempDir.h"
#include "support/Watchdog.h"
#include "support/WriteFaults.h"

namespace quorl {
namespace {

using test_support::readBytes;
using test_support::someChart;
using test_support::TempDir;
using test_support::writeBytes;

TEST(ChartFile, SavesAndOpensAChart)
{
    TempDir dir;
    ASSERT_TRUE(WriteChartFile(dir / "chart.txt", someChart(), test_support::kJapaneseTexts));

    Chart read;
    // The cursor and the page start away from zero to show what opening touches: CursorRow must
    // stay 12, while NowMeasure must come to equal that of someChart().
    read.CursorRow = 12;
    read.NowMeasure = 6;
    const Result<TextsRead, ChartFileError> readTexts = ReadChartFile(dir / "chart.txt", read);

    ASSERT_TRUE(readTexts);
    EXPECT_EQ(readTexts.value().texts, test_support::kJapaneseTexts);
    EXPECT_FALSE(readTexts.value().textsLookLikeUtf8);
    Chart expected = someChart();
    expected.CursorRow = 12;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

TEST(ChartFile, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    namespace fs = std::filesystem;
    TempDir dir;
    writeBytes(dir / "chart.txt", "an older and much longer content than the new chart file will have, to be replaced");
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(dir / "chart.txt", mode);
    const fs::perms before = fs::status(dir / "chart.txt").permissions();  // what this system makes of it

    ASSERT_TRUE(WriteChartFile(dir / "chart.txt", Chart{}, {}));

    // A default Chart has MaxMeasure 2, so two lines of zeros follow the count, and nothing of the
    // longer old content may remain behind them.
    EXPECT_EQ(readBytes(dir / "chart.txt"), "\r\n\r\n\r\n 2 \r\n0000000000000000\r\n0000000000000000\r\n");
    EXPECT_EQ(fs::status(dir / "chart.txt").permissions(), before);
}

// Save, at every fault of the shared table: the reason comes back, and the old file stays.
using SaveFault = test_support::AtAWriteFault;

TEST_P(SaveFault, ReportsTheReasonAndLeavesTheOldFile)
{
    const std::filesystem::path target = GetParam().make(dir.path());

    // Starts as a success, so the failure asserted below can only come from the call.
    Result<Written, ChartFileError> saved = Written{};
    {
        // The limit lives only for this block, so it cannot disturb reading the kept file or
        // reporting a failure.
        test_support::FileSizeLimit limit(GetParam().underFileSizeLimit ? 20 : test_support::FileSizeLimit::kNone);
        saved = WriteChartFile(target, someChart(), test_support::kJapaneseTexts);
    }

    ASSERT_FALSE(saved);
    EXPECT_EQ(kindIndexOf(saved.error()), GetParam().kind);
    EXPECT_EQ(reasonOf(saved.error()), GetParam().reason);
    EXPECT_EQ(readBytes(dir / test_support::kKeptFile), test_support::kKeptContent);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFault, testing::ValuesIn(test_support::writeFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartFile, RefusesATextItCannotHoldAndWritesNothing)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", "old");

    const Result<Written, ChartFileError> saved = WriteChartFile(dir / "chart.txt", Chart{}, {"🎵", "", ""});

    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), ChartFileError(errors::TextNotShiftJis{TextField::Song, U'🎵'}));
    EXPECT_EQ(readBytes(dir / "chart.txt"), "old");
    // The listing also shows that no second file, such as a temporary one, is left behind.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.txt"});
}

#ifdef _WIN32
constexpr int kNotFound = 2;  // ERROR_FILE_NOT_FOUND
#else
constexpr int kNotFound = ENOENT;
#endif

struct OpenFailureCase {
    const char* fileName;
    ChartFileError error;
    // GoogleTest prints the parameter with this in its messages; without it, the struct would
    // appear as raw bytes.
    friend void PrintTo(const OpenFailureCase& c, std::ostream* os) { *os << c.fileName; }
};

class OpenFailure : public testing::TestWithParam<OpenFailureCase> {};

TEST_P(OpenFailure, LeavesTheChartAsItWas)
{
    TempDir dir;
    writeBytes(dir / "refused.txt", "s\r\nc\r\np\r\n 2 \r\n1000000000000000\r\n10000\r\n");
    std::filesystem::create_directory(dir / "folder");
    Chart chart = someChart();
    chart.NowMeasure = 2;
    chart.CursorRow = 7;
    // Measure 250 lies far beyond the file's two measure lines, so clearing the grid before the
    // refusal would be noticed too.
    chart.NoteGrid.set(250, 3, 2);
    const Chart before = chart;

    const Result<TextsRead, ChartFileError> texts = ReadChartFile(dir / GetParam().fileName, chart);

    ASSERT_FALSE(texts);
    EXPECT_EQ(texts.error(), ChartFileError(GetParam().error));
    EXPECT_EQ(chart, before);
}

INSTANTIATE_TEST_SUITE_P(Files, OpenFailure,
                         testing::Values(OpenFailureCase{"missing.txt", errors::CannotOpen{reason(SystemReason::NotFound, kNotFound)}},
                                         OpenFailureCase{"folder", errors::NotAnOrdinaryFile{FileKind::Folder}},
                                         OpenFailureCase{"refused.txt", ChartFileError{errors::MeasureLineTooShort{5}, {.line = 6}}}));

// Open on what is no chart file at all: refused before it is read, and a read that could block
// does not.
class NotAChartFile : public testing::TestWithParam<test_support::NotAChartFileCase> {};

TEST_P(NotAChartFile, IsRefusedBeforeItIsReadAndTheChartStays)
{
    TempDir dir;
    const std::filesystem::path path = GetParam().make(dir.path());
    // An empty path means that this input could not be made here, so the case is skipped, not
    // failed.
    if (path.empty())
        GTEST_SKIP() << "only root may make a device";
    Chart chart = test_support::someChart();
    chart.NowMeasure = 2;
    const Chart before = chart;

    Result<TextsRead, ChartFileError> texts = errors::FileNameEmpty{};  // until it is read
    {
        test_support::Watchdog watchdog(20);  // a read that blocks ends the test program
        texts = ReadChartFile(path, chart);
    }

    ASSERT_FALSE(texts);
    EXPECT_EQ(texts.error(), ChartFileError(GetParam().error));
    EXPECT_EQ(chart, before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, NotAChartFile, testing::ValuesIn(test_support::notChartFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorl
