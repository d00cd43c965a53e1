#include "commands/Quorl2Html.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "base/Cp932.h"
#include "chart/ChartFile.h"
#include "commands/CommandRun.h"
#include "html/HtmlPage.h"
#include "support/ChartFixtures.h"
#include "support/NonOrdinaryFiles.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

const std::string kChartFile = "S\r\nC\r\nP\r\n 2 \r\n1234000000000000\r\n0000000000000000\r\n";

CommandRun quorl2html(const std::vector<std::string>& arguments, const std::string& input = {})
{
    return runCommand(runQuorl2Html, arguments, input);
}

std::string pageOf(const std::string& chartFile)
{
    Chart chart;
    const Result<ChartFileContent> content = parseChartText(chartFile);
    loadChart(chart, content.value());
    return renderHtmlPage(chart, content.value().texts);
}

const std::string kPage = pageOf(kChartFile);

TEST(Quorl2Html, WritesThePageOfAChartFile)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);

    const CommandRun run = quorl2html({(dir / "chart.txt").string(), (dir / "page.html").string()});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readBytes(dir / "page.html"), kPage);
}

// "-" is standard input or output, for either file; no output file is standard output too.
TEST(Quorl2Html, TakesDashForTheStandardStreams)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);
    const std::string chart = (dir / "chart.txt").string();

    EXPECT_EQ(quorl2html({chart}).out, kPage);
    EXPECT_EQ(quorl2html({chart, "-"}).out, kPage);
    EXPECT_EQ(quorl2html({"-"}, kChartFile).out, kPage);
    EXPECT_EQ(quorl2html({"-", "-"}, kChartFile).out, kPage);
    EXPECT_EQ(quorl2html({"--", "-", (dir / "page.html").string()}, kChartFile).status, 0);
    EXPECT_EQ(readBytes(dir / "page.html"), kPage);
    EXPECT_EQ(dir.entries().size(), 2u) << "no file named -";
}

TEST(Quorl2Html, NamesStandardInputInItsMessages)
{
    const CommandRun run = quorl2html({"-"}, "S\r\nC\r\nP\r\n 2 \r\n12340\r\n");

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorl2html: (standard input):5: a measure line needs 16 digits, this one has 5\n");
}

struct FailureCase {
    const char* name;
    std::string chartContent;  // empty: no chart file at all
    std::string pageName;
    std::string message;  // after "quorl2html: <dir>/"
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

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    std::string message = c.message;
    if (const std::size_t at = message.find("{dir}"); at != std::string::npos)
        message.replace(at, 5, dir.path().string());
    EXPECT_EQ(run.err, "quorl2html: " + dir.path().string() + "/" + message + "\n");
    EXPECT_FALSE(fs::exists(dir / c.pageName));
    EXPECT_LE(dir.entries().size(), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Files, Quorl2HtmlFailure,
    ::testing::Values(FailureCase{"MissingChart", "", "page.html", "chart.txt: cannot open the file: no such file or folder"},
                      FailureCase{"RefusedChart", "S\r\nC\r\nP\r\n 2 \r\n12340\r\n", "page.html",
                                  "chart.txt:5: a measure line needs 16 digits, this one has 5"},
                      FailureCase{"PageFolderMissing", kChartFile, "missing/page.html",
                                  "missing/page.html: cannot create a file in the folder {dir}/missing: no such file or folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quorl2Html, TakesANameThatLooksLikeAnOptionAfterTwoDashes)
{
    TempDir dir;
    writeBytes(dir / "-chart.txt", kChartFile);
    const fs::path previous = fs::current_path();
    fs::current_path(dir.path());
    const CommandRun run = quorl2html({"--", "-chart.txt"});
    fs::current_path(previous);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kPage);
}

// The output is never the input, however it is named: both files stay as they were.
TEST(Quorl2Html, RefusesToWriteOverItsInput)
{
    TempDir dir;
    writeBytes(dir / "same.txt", kChartFile);
    fs::create_hard_link(dir / "same.txt", dir / "hard.txt");
    fs::create_symlink("same.txt", dir / "soft.html");

    for (const char* output : {"same.txt", "hard.txt", "soft.html"}) {
        SCOPED_TRACE(output);
        const CommandRun run = quorl2html({(dir / "same.txt").string(), (dir / output).string()});

        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "quorl2html: " + (dir / output).string() + ": this is the input file " + (dir / "same.txt").string() +
                               " itself; it is not replaced\n");
        EXPECT_EQ(readBytes(dir / "same.txt"), kChartFile);
        EXPECT_TRUE(fs::is_symlink(dir / "soft.html"));
    }
}

// quorl2html *.txt in a folder of two charts names the second as the output: it is a chart
// file, which no page replaces.
TEST(Quorl2Html, NeverPutsAPageOverAChartFile)
{
    TempDir dir;
    const std::string second = "2nd\r\nC\r\nP\r\n 1 \r\n4444000000000000\r\n";
    writeBytes(dir / "a.txt", kChartFile);
    writeBytes(dir / "b.txt", second);

    const CommandRun run = quorl2html({(dir / "a.txt").string(), (dir / "b.txt").string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorl2html: " + (dir / "b.txt").string() +
                           ": this is a chart file, which a page does not replace (to convert several charts, name a folder with -d)\n");
    EXPECT_EQ(readBytes(dir / "b.txt"), second);
}

TEST(Quorl2Html, ReplacesAnOlderPage)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);
    writeBytes(dir / "page.html", renderHtmlPage(testing::someChart(), testing::kJapaneseTexts));

    EXPECT_EQ(quorl2html({(dir / "chart.txt").string(), (dir / "page.html").string()}).status, 0);
    EXPECT_EQ(readBytes(dir / "page.html"), kPage);
}

// A chart saved as UTF-8 whose texts still read as Shift_JIS: the page is written, with a
// warning that says what the texts probably are.
TEST(Quorl2Html, WarnsOfTextsThatLookLikeUtf8)
{
    TempDir dir;
    writeBytes(dir / "utf8.txt", "キャラ\r\n\r\n\r\n 0 \r\n");

    const CommandRun run = quorl2html({(dir / "utf8.txt").string(), (dir / "page.html").string()});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "quorl2html: " + (dir / "utf8.txt").string() +
                           ": warning: the texts read as Shift_JIS but look like UTF-8; if the file was saved as UTF-8, convert it with "
                           "iconv -f UTF-8 -t CP932\n");
    EXPECT_TRUE(fs::exists(dir / "page.html"));
}

// Several charts into a folder, each on its own: a bad one is named, the others are written.
TEST(Quorl2Html, ConvertsEachChartIntoAFolderAndGoesOnPastABadOne)
{
    TempDir dir;
    fs::create_directories(dir / "charts");
    fs::create_directories(dir / "pages");
    writeBytes(dir / "charts" / "one.txt", kChartFile);
    writeBytes(dir / "charts" / "bad.txt", "S\r\nC\r\nP\r\n 1 \r\n12\r\n");
    const std::string third = *cp932::encode("三\r\nC\r\nP\r\n 1 \r\n4000000000000000\r\n");
    writeBytes(dir / "charts" / "三.txt", third);

    for (const std::vector<std::string>& option : {std::vector<std::string>{"-d", (dir / "pages").string()},
                                                   std::vector<std::string>{"--output-dir=" + (dir / "pages").string()}}) {
        std::vector<std::string> arguments = option;
        for (const char* chart : {"one.txt", "bad.txt", "三.txt"})
            arguments.push_back((dir / "charts" / chart).string());

        const CommandRun run = quorl2html(arguments);

        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "quorl2html: " + (dir / "charts" / "bad.txt").string() + ":5: a measure line needs 16 digits, this one has 2\n");
        EXPECT_EQ(readBytes(dir / "pages" / "one.html"), kPage);
        EXPECT_EQ(readBytes(dir / "pages" / "三.html"), pageOf(third));
        EXPECT_FALSE(fs::exists(dir / "pages" / "bad.html"));
    }
}

TEST(Quorl2Html, RefusesAFolderThatIsNone)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);

    const CommandRun run = quorl2html({"-d", (dir / "chart.txt").string(), (dir / "chart.txt").string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorl2html: " + (dir / "chart.txt").string() + ": this is not a folder\n");
}

// The built program itself, as a user runs it.
const std::string kProgram = testing::programPath("QUORL2HTML_PROGRAM", QUORL2HTML_PROGRAM);

class Quorl2HtmlOnNotAChartFile : public ::testing::TestWithParam<testing::NotAChartFileCase> {};

TEST_P(Quorl2HtmlOnNotAChartFile, RefusesItAndWritesNoPage)
{
    TempDir dir;
    const fs::path input = GetParam().make(dir.path());
    if (input.empty())
        GTEST_SKIP() << "only root may make a device";

    // A program that blocks is killed after 30 s and fails here.
    const testing::ProgramRun run = testing::runProgram(kProgram, {input.string(), (dir / "page.html").string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("quorl2html: " + input.string() + ": ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(dir / "page.html"));
}

// A device is read as a stream and refused past the size limit; a named pipe is read as well,
// and waits for its writer as cat does (the table of the built programs has one).
INSTANTIATE_TEST_SUITE_P(
    Inputs, Quorl2HtmlOnNotAChartFile,
    ::testing::Values(testing::notChartFiles()[0], testing::notChartFiles()[2], testing::notChartFiles()[3], testing::notChartFiles()[4]),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quorl2HtmlProgram, RefusesAnEndlessPipeOnceItHasGivenSixteenMebibytes)
{
    const auto start = std::chrono::steady_clock::now();
    const testing::ProgramRun run = testing::runProgram(kProgram, {"-"}, {.endless = true});
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quorl2html: (standard input): the input gives more than the 16777216 bytes (16 MiB) this program reads\n");
    std::cout << "an endless pipe was refused after " << took.count() << " ms\n";
}

TEST(Quorl2HtmlProgram, ReadsAChartFromAPipeAndWritesThePageDownOne)
{
    const testing::ProgramRun run = testing::runProgram(kProgram, {"-", "-"}, {.bytes = kChartFile});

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
                fs::remove(dir / name);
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
