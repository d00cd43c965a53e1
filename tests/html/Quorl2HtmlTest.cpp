/*
 * Runs the quorl2html command inside the test process through runQuorl2Html, with string streams
 * in place of standard output and standard error. The tests check three things together: the exit
 * status, what went to each stream, and which files exist afterwards. The status is 0 for success,
 * 1 when a file cannot be read or written, and 2 for wrong arguments. Expected pages are built in
 * memory from the same chart text that the command reads from a temporary folder.
 */
#include "html/Quorl2Html.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chart/ChartFile.h"
#include "html/HtmlPage.h"
#include "html/ProgramVersion.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// Three text lines, the number of measures, and one line of 16 digits for each measure.
const std::string kChartFile = "S\r\nC\r\nP\r\n 2 \r\n1234000000000000\r\n0000000000000000\r\n";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// The arguments come without the program's name, so the first element is already an option or the
// chart file.
CommandRun quorl2html(std::vector<std::string> arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runQuorl2Html(arguments, out, err);
    return {status, out.str(), err.str()};
}

// Takes the parsed content without a check, so kChartFile has to stay a valid chart file.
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
    // With a page file named, the page goes there and standard output stays empty.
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
    // The page is compared whole, so the command may not add a message or a line end of its own.
    EXPECT_EQ(run.out, expectedPage());
    EXPECT_EQ(run.err, "");
}

// A command that must fail on a file, with the start of its message. The names in it are relative
// to the test's temporary folder.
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
    // Without content the chart file is not created, which is how the missing chart is set up.
    if (!c.chartContent.empty())
        writeBytes(dir / "chart.txt", c.chartContent);

    const CommandRun run = quorl2html({(dir / "chart.txt").string(), (dir / c.pageName).string()});

    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    const std::string prefix = "quorl2html: " + dir.path().string() + "/";
    // Only the beginning is compared, so a row can leave out the rest of a message, as the one
    // about the missing page folder does. The whole message is printed on failure.
    EXPECT_EQ(run.err.substr(0, prefix.size() + c.messageStart.size()), prefix + c.messageStart) << run.err;
    // The message is one line and ends with its line end.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / c.pageName));
    // At most the chart file itself may be in the folder; when the chart is missing, there is
    // none.
    EXPECT_LE(dir.entries().size(), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Files, Quorl2HtmlFailure,
    ::testing::Values(FailureCase{"MissingChart", "", "page.html", 1, "chart.txt: cannot open the file: No such file or directory"},
                      FailureCase{"RefusedChart", "S\r\nC\r\nP\r\n 2 \r\n12340\r\n", "page.html", 1,
                                  "chart.txt: line 5: a measure line needs 16 digits, this one has 5 characters"},
                      FailureCase{"PageFolderMissing", kChartFile, "missing/page.html", 1, "missing/page.html: cannot create a file"}),
    [](const auto& info) { return std::string(info.param.name); });

// Arguments that are answered without converting anything, and what the command must print for
// them.
struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class Quorl2HtmlUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(Quorl2HtmlUsage, AnswersAsACommandLineToolDoes)
{
    const CommandRun run = quorl2html(GetParam().arguments);

    EXPECT_EQ(run.status, GetParam().status);
    // Only the start of standard output is compared, so the help may go on after its usage line.
    // Standard error has to match in full.
    EXPECT_EQ(run.out.substr(0, GetParam().out.size()), GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
}

// The files a, b and c do not exist, yet the expected message is about the number of arguments, so
// the arguments are judged before a file is opened.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Quorl2HtmlUsage,
    ::testing::Values(UsageCase{"Version", {"--version"}, 0, std::string("quorl2html (QuorltoHTML) ") + kVersionText + "\n", ""},
                      UsageCase{"Help", {"--help"}, 0, "usage: quorl2html CHART.txt [PAGE.html]\n", ""},
                      UsageCase{"NoArguments", {}, 2, "", "quorl2html: expected a chart file and at most one page file (try --help)\n"},
                      UsageCase{"ThreeFiles", {"a", "b", "c"}, 2, "", "quorl2html: expected a chart file and at most one page file (try --help)\n"},
                      UsageCase{"UnknownOption", {"-x", "a"}, 2, "", "quorl2html: unknown option -x (try --help)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quorl2Html, TakesANameThatLooksLikeAnOptionAfterTwoDashes)
{
    TempDir dir;
    writeBytes(dir / "-chart.txt", kChartFile);
    const std::filesystem::path previous = std::filesystem::current_path();
    // The name has to begin with a dash, which it would not do with the folder in front of it. So
    // the test enters the folder and passes the bare name.
    std::filesystem::current_path(dir.path());
    const CommandRun run = quorl2html({"--", "-chart.txt"});
    // The current folder belongs to the whole process. It is set back before the checks, so that
    // later tests start where they expect and the temporary folder is no longer in use when it is
    // removed.
    std::filesystem::current_path(previous);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expectedPage());
}

}  // namespace
}  // namespace quorl
