#include "commands/Quorl2Html.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "commands/CommandRun.h"
#include "chart/ChartFile.h"
#include "html/HtmlPage.h"
#include "support/NonOrdinaryFiles.h"
#include "support/Permissions.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

const std::string kChartFile = "S\r\nC\r\nP\r\n 2 \r\n1234000000000000\r\n0000000000000000\r\n";

CommandRun quorl2html(const std::vector<std::string>& arguments)
{
    return runCommand(runQuorl2Html, arguments);
}

std::string expectedPage()
{
    Chart chart;
    const Result<ChartFileContent> content = parseChartText(kChartFile);
    loadChart(chart, content.value());
    return renderHtmlPage(chart, content.value().texts);
}

TEST(Quorl2Html, WritesThePageOfAChartFile)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);

    const CommandRun run = quorl2html({(dir / "chart.txt").string(), (dir / "page.html").string()});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readBytes(dir / "page.html"), expectedPage());
}

TEST(Quorl2Html, WritesThePageToStandardOutputWithoutAPageFile)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);

    const CommandRun run = quorl2html({(dir / "chart.txt").string()});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expectedPage());
    EXPECT_EQ(run.err, "");
}

struct FailureCase {
    const char* name;
    std::string chartContent;  // empty: no chart file at all
    std::string pageName;
    int status;
    std::string messageStart;  // after "quorl2html: <dir>/"
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class Quorl2HtmlFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Quorl2HtmlFailure, SaysWhyInOneLineAndWritesNoPage)
{
    const FailureCase& c = GetParam();
    TempDir dir;
    if (!c.chartContent.empty())
        writeBytes(dir / "chart.txt", c.chartContent);

    const CommandRun run = quorl2html({(dir / "chart.txt").string(), (dir / c.pageName).string()});

    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    const std::string prefix = "quorl2html: " + dir.path().string() + "/";
    EXPECT_EQ(run.err.substr(0, prefix.size() + c.messageStart.size()), prefix + c.messageStart) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / c.pageName));
    EXPECT_LE(dir.entries().size(), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Files, Quorl2HtmlFailure,
    ::testing::Values(FailureCase{"MissingChart", "", "page.html", 1, "chart.txt: cannot open the file: No such file or directory"},
                      FailureCase{"RefusedChart", "S\r\nC\r\nP\r\n 2 \r\n12340\r\n", "page.html", 1,
                                  "chart.txt: line 5: a measure line needs 16 digits, this one has 5 characters"},
                      FailureCase{"PageFolderMissing", kChartFile, "missing/page.html", 1, "missing/page.html: cannot create a file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quorl2Html, TakesANameThatLooksLikeAnOptionAfterTwoDashes)
{
    TempDir dir;
    writeBytes(dir / "-chart.txt", kChartFile);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const CommandRun run = quorl2html({"--", "-chart.txt"});
    std::filesystem::current_path(previous);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expectedPage());
}

// The built program itself, as a user runs it.
const std::string kProgram = QUORL2HTML_PROGRAM;

class Quorl2HtmlOnNotAChartFile : public ::testing::TestWithParam<testing::NotAChartFileCase> {};

TEST_P(Quorl2HtmlOnNotAChartFile, RefusesItWithItsMessageAndWritesNoPage)
{
    TempDir dir;
    const std::string input = GetParam().make(dir.path()).string();

    // A program that blocks is killed after 30 s and fails here.
    const testing::ProgramRun run = testing::runProgram(kProgram, {input, (dir / "page.html").string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quorl2html: " + input + ": " + GetParam().message + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "page.html"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, Quorl2HtmlOnNotAChartFile, ::testing::ValuesIn(testing::notChartFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

class LockedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::skipWherePermissionsDoNotBind();
        writeBytes(dir / "chart.txt", kChartFile);
        writeBytes(dir / "page.html", "an old page, soon replaced");
    }
    void TearDown() override { ::chmod(dir.path().c_str(), 0700); }

    TempDir dir;
};

TEST_F(LockedFolder, Quorl2HtmlWritesAWritablePageInPlace)
{
    ::chmod(dir.path().c_str(), 0555);

    const CommandRun run = quorl2html({(dir / "chart.txt").string(), (dir / "page.html").string()});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readBytes(dir / "page.html"), expectedPage());
}

TEST_F(LockedFolder, Quorl2HtmlRefusesAReadOnlyPage)
{
    ::chmod((dir / "page.html").c_str(), 0444);
    ::chmod(dir.path().c_str(), 0555);

    const CommandRun run = quorl2html({(dir / "chart.txt").string(), (dir / "page.html").string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorl2html: " + (dir / "page.html").string() + ": cannot create a file in the folder " + dir.path().string() +
                           ": Permission denied; nor can the file itself be written: Permission denied\n");
    EXPECT_EQ(readBytes(dir / "page.html"), "an old page, soon replaced");
}

// quorl2html killed at moments spread over its run, over an existing page: the page is
// always the old one or the whole new one, never a part.
TEST(Quorl2HtmlKilled, LeavesTheOldPageOrTheWholeNewOne)
{
    TempDir dir;
    Chart full;
    full.MaxMeasure = kMeasureCount;
    for (int measure = 0; measure < kMeasureCount; ++measure)
        for (int step = 0; step < kStepsPerMeasure; ++step)
            full.NoteGrid.set(measure, step, static_cast<StepValue>((measure + step) % 5));
    const ChartTexts texts{"恋のステップ", "髙橋", "ﾊｰﾄﾞ"};
    ASSERT_TRUE(WriteChartFile(dir / "full.txt", full, texts));
    Chart before;
    before.MaxMeasure = 8;
    const std::string oldPage = renderHtmlPage(before, {"old", "page", ""});
    const std::string newPage = renderHtmlPage(full, texts);
    const std::vector<std::string> arguments = {(dir / "full.txt").string(), (dir / "page.html").string()};

    // How long a whole run takes, to spread the kills over it.
    std::vector<std::chrono::microseconds> runs;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(testing::runProgram(kProgram, arguments).status, 0);
        runs.push_back(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }
    std::sort(runs.begin(), runs.end());
    const std::chrono::microseconds wholeRun = runs[runs.size() / 2];

    constexpr int kKills = 40;
    int oldKept = 0, newWritten = 0, temporaryLeft = 0;
    for (int i = 0; i < kKills; ++i) {
        writeBytes(dir / "page.html", oldPage);
        const pid_t writer = testing::startProgram(kProgram, arguments);
        std::this_thread::sleep_for(wholeRun * i / (kKills - 5));  // the last few come after its end
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const std::string page = readBytes(dir / "page.html");
        EXPECT_TRUE(page == oldPage || page == newPage) << "kill " << i << " left a page of " << page.size() << " bytes";
        oldKept += page == oldPage;
        newWritten += page == newPage;
        for (const std::string& name : dir.entries()) {
            if (name.rfind(".quorltohtml-", 0) == 0) {
                ++temporaryLeft;
                std::filesystem::remove(dir / name);
            }
        }
    }
    std::cout << "killed " << kKills << " writers over a run of " << wholeRun.count() << " us: the old page stayed " << oldKept
              << " times, the new page was whole " << newWritten << " times, a temporary file was left " << temporaryLeft << " times\n";
    EXPECT_EQ(oldKept + newWritten, kKills);
    EXPECT_GT(oldKept, 0) << "no kill came before the page was replaced";
}

}  // namespace
}  // namespace quorl
