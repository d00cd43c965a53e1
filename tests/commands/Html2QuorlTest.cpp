/*
 * Runs the html2quorl command through runCommand and checks its status, output and messages on
 * page files in a temporary folder. The worked example's page goes in with no output named, so the
 * chart file is read back from standard output. The failing cases share one test body, which
 * writes the page, names an output file and expects a one-line refusal with no chart file left.
 * The help is checked for what it says of step values a page cannot draw.
 */
#include "commands/Html2Quorl.h"

#include <gtest/gtest.h>

#include "chart/ChartFile.h"
#include "commands/CommandRun.h"
#include "html/HtmlPage.h"
#include "html/PageFixtures.h"
#include "support/ChartFixtures.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

using test_support::readBytes;
using test_support::TempDir;
using test_support::writeBytes;

CommandRun html2quorl(const std::vector<std::string>& arguments)
{
    return runCommand(runHtml2Quorl, arguments);
}

TEST(Html2Quorl, WritesTheWorkedExamplesChartFile)
{
    TempDir dir;
    writeBytes(dir / "page.html", joinCrLf(workedExamplePageLines()));

    const CommandRun run = html2quorl({test_support::utf8(dir / "page.html")});

    EXPECT_EQ(run.status, 0) << run.err;
    // The match is byte for byte: CRLF ends each line, a space stands on either side of the 2, and
    // two measure lines of 16 digits follow.
    EXPECT_EQ(run.out, "S\r\nC\r\nP\r\n 2 \r\n1234000000000000\r\n0000000000000000\r\n");
}

struct FailureCase {
    const char* name;
    std::string page;  // empty: no page file at all
    // Relative to the test's folder, so missing/chart.txt names a folder that was never made.
    std::string output;
    std::string message;  // after "html2quorl: <dir>/"
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

// Keeps the worked example's chart and changes only its texts, so a refusal can be put down to the
// texts.
std::string pageWithTexts(const ChartTexts& texts)
{
    return renderHtmlPage(workedExampleChart(), texts);
}

class Html2QuorlFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(Html2QuorlFailure, SaysWhyInOneLineAndWritesNoChartFile)
{
    const FailureCase& c = GetParam();
    TempDir dir;
    if (!c.page.empty())
        writeBytes(dir / "page.html", c.page);

    const CommandRun run = html2quorl({test_support::utf8(dir / "page.html"), test_support::utf8(dir / c.output)});

    // {dir} stands for the test's folder, whose path the table cannot know; ChartFolderMissing has
    // it a second time inside its message.
    expectRefusedInOneLine(run, "html2quorl", dir.path(), "{dir}/" + c.message);
    EXPECT_FALSE(std::filesystem::exists(dir / c.output));
    // The one entry allowed is page.html; MissingPage leaves the folder empty.
    EXPECT_LE(dir.entries().size(), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Files, Html2QuorlFailure,
    testing::Values(FailureCase{"MissingPage", "", "chart.txt", "page.html: cannot open the file: no such file or folder"},
                    FailureCase{"AChartFileForAPage", "S\r\nC\r\nP\r\n 2 \r\n", "chart.txt",
                                "page.html: this is not a chart page: no line begins with 曲： (the info block)"},
                    // A download that broke off inside a line.
                    FailureCase{"APageCutShort", joinCrLf(workedExamplePageLines()).substr(0, 1500), "chart.txt",
                                "page.html:30: measure 1 is cut short: the page ends inside its step 13"},
                    // The same words as Save's for a text the chart file cannot hold.
                    FailureCase{"ATextBeyondShiftJis", pageWithTexts({"🎵", "C", "P"}), "chart.txt",
                                "page.html: the song title holds the character U+1F3B5 \"🎵\", which a Shift_JIS chart file cannot hold"},
                    FailureCase{"ATextWithALineEnd", pageWithTexts({"S", "a\r\nb", "P"}), "chart.txt",
                                "page.html: the character holds a line end, which a chart file cannot hold"},
                    FailureCase{"ChartFolderMissing", joinCrLf(workedExamplePageLines()), "missing/chart.txt",
                                "missing/chart.txt: cannot create a file in the folder {dir}/missing: no such file or folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Html2Quorl, HelpSaysWhatBecomesOfValuesThePageCannotDraw)
{
    // The text searched for spans a line break, so wrapping the help differently fails this test
    // too.
    EXPECT_NE(html2quorl({"--help"}).out.find("Steps of values 5 to 9,\nwhich a page draws as empty steps, come back as 0."),
              std::string::npos);
}

}  // namespace
}  // namespace quorl
