// The built quorl2html and html2quorl, run as a user runs them: what no call in this process
// can show (pipes, killed runs, round trips through both programs).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "chart/ChartFile.h"
#include "html/HtmlPage.h"
#include "html/PageFixtures.h"
#include "support/ChartFixtures.h"
#include "support/NonOrdinaryFiles.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using test_support::readBytes;
using test_support::TempDir;
using test_support::writeBytes;

const std::string& kChartFile = kWorkedExampleChartFile;

const std::string kPage = pageOfChartFile(kChartFile);
const std::string kQuorl2Html = test_support::programPath("QUORL2HTML_PROGRAM", QUORL2HTML_PROGRAM);
const std::string kHtml2Quorl = test_support::programPath("HTML2QUORL_PROGRAM", HTML2QUORL_PROGRAM);

const std::string& kProgram = kQuorl2Html;

class Quorl2HtmlOnNotAChartFile : public testing::TestWithParam<test_support::NotAChartFileCase> {};

TEST_P(Quorl2HtmlOnNotAChartFile, RefusesItAndWritesNoPage)
{
    TempDir dir;
    const fs::path input = GetParam().make(dir.path());
    if (input.empty())
        GTEST_SKIP() << "only root may make a device";

    // A program that blocks is killed after 30 s and fails here.
    const test_support::ProgramRun run = test_support::runProgram(kProgram, {input.string(), (dir / "page.html").string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("quorl2html: " + input.string() + ": ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(dir / "page.html"));
}

// A device is read as a stream and refused past the size limit; a named pipe is read as well,
// and waits for its writer as cat does (the table of the built programs has one).
INSTANTIATE_TEST_SUITE_P(Inputs, Quorl2HtmlOnNotAChartFile,
                         testing::Values(test_support::notChartFiles()[0], test_support::notChartFiles()[2],
                                         test_support::notChartFiles()[3], test_support::notChartFiles()[4]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Quorl2HtmlProgram, RefusesAnEndlessPipeOnceItHasGivenSixteenMebibytes)
{
    const auto start = std::chrono::steady_clock::now();
    const test_support::ProgramRun run = test_support::runProgram(kProgram, {"-"}, {.endless = true});
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quorl2html: (standard input): the input gives more than the 16777216 bytes (16 MiB) this program reads\n");
    std::cout << "an endless pipe was refused after " << took.count() << " ms\n";
}

TEST(Quorl2HtmlProgram, ReadsAChartFromAPipeAndWritesThePageDownOne)
{
    const test_support::ProgramRun run = test_support::runProgram(kProgram, {"-", "-"}, {.bytes = kChartFile});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kPage);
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
        ASSERT_EQ(test_support::runProgram(kProgram, arguments).status, 0);
        runs.push_back(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }
    std::sort(runs.begin(), runs.end());
    const std::chrono::microseconds wholeRun = runs[runs.size() / 2];

    constexpr int kKills = 40;
    int oldKept = 0, newWritten = 0, temporaryLeft = 0;
    for (int i = 0; i < kKills; ++i) {
        writeBytes(dir / "page.html", oldPage);
        const pid_t writer = test_support::startProgram(kProgram, arguments);
        std::this_thread::sleep_for(wholeRun * i / (kKills - 5));  // the last few come after its end
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const std::string page = readBytes(dir / "page.html");
        EXPECT_TRUE(page == oldPage || page == newPage) << "kill " << i << " left a page of " << page.size() << " bytes";
        oldKept += page == oldPage;
        newWritten += page == newPage;
        for (const std::string& name : dir.entries()) {
            if (name.starts_with("page.html.new-") && name.ends_with(".tmp")) {
                ++temporaryLeft;
                fs::remove(dir / name);
            }
        }
    }
    std::cout << "killed " << kKills << " writers over a run of " << wholeRun.count() << " us: the old page stayed " << oldKept
              << " times, the new page was whole " << newWritten << " times, a temporary file was left " << temporaryLeft << " times\n";
    EXPECT_EQ(oldKept + newWritten, kKills);
    EXPECT_GT(oldKept, 0) << "no kill came before the page was replaced";
}

// A chart file as Save writes it, then its page by quorl2html, then html2quorl: the same
// bytes come back.
TEST(Html2QuorlProgram, GivesBackTheChartFileThatQuorl2HtmlTurnedIntoAPage)
{
    TempDir dir;
    std::mt19937 random(1213);
    for (const int length : {0, 1, 2, 5, 40, 41, 201, 300, 301}) {
        SCOPED_TRACE("MaxMeasure " + std::to_string(length));
        Chart chart;
        chart.MaxMeasure = static_cast<std::int16_t>(length);
        for (int measure = 0; measure < length; ++measure)
            for (int step = 0; step < kStepsPerMeasure; ++step)
                chart.NoteGrid.set(measure, step, static_cast<StepValue>(std::uniform_int_distribution(0, 4)(random)));
        ASSERT_TRUE(WriteChartFile(dir / "chart.txt", chart,
                                   {test_support::randomText(random), test_support::randomText(random), test_support::randomText(random)}));

        ASSERT_EQ(test_support::runProgram(kQuorl2Html, {(dir / "chart.txt").string(), (dir / "page.html").string()}).status, 0);
        const test_support::ProgramRun toFile =
            test_support::runProgram(kHtml2Quorl, {(dir / "page.html").string(), (dir / "back.txt").string()});
        const test_support::ProgramRun toOutput = test_support::runProgram(kHtml2Quorl, {(dir / "page.html").string()});

        EXPECT_EQ(toFile.status, 0) << toFile.err;
        EXPECT_EQ(readBytes(dir / "back.txt"), readBytes(dir / "chart.txt"));
        EXPECT_EQ(toOutput.status, 0) << toOutput.err;
        EXPECT_EQ(toOutput.out, readBytes(dir / "chart.txt"));
    }
}

// A full disk, as the device that is always full gives it (ENOSPC): each program says so of
// the file it names, says that its standard output failed, and fails.
TEST(Programs, SayWhenTheDiskIsFull)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);
    writeBytes(dir / "page.html", kPage);
    const struct {
        const std::string& program;
        std::string name;
        fs::path input;
    } programs[] = {{kQuorl2Html, "quorl2html", dir / "chart.txt"}, {kHtml2Quorl, "html2quorl", dir / "page.html"}};
    for (const auto& [program, name, input] : programs) {
        SCOPED_TRACE(name);
        const test_support::ProgramRun named = test_support::runProgram(program, {input.string(), "/dev/full"});

        EXPECT_EQ(named.status, 1);
        EXPECT_EQ(named.err, name + ": /dev/full: cannot write the file: the disk is full\n");

        const fs::path messages = dir / (name + "-messages.txt");
        int status = -1;
        ::waitpid(test_support::startProgram(program, {input.string()}, "/dev/full", messages.string()), &status, 0);

        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(readBytes(messages), name + ": cannot write to standard output\n");
    }
}

}  // namespace
}  // namespace quorl
