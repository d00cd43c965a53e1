/*
 * Passes the command's entry function to runCommand and judges each run by its exit status, its
 * output streams and the files left in a temporary folder. The page a test expects is computed by
 * pageOfChartFile from the same chart bytes, so these tests pin down how names, streams, options
 * and failures are handled, not the markup itself. Messages are compared whole, including the path
 * and the line number. A failure gives status 1 and a message on the error stream, while a warning
 * leaves the status at 0.
 */
#include "commands/Quorl2Html.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/Cp932.h"
#include "chart/ChartFile.h"
#include "commands/CommandRun.h"
#include "html/HtmlPage.h"
#include "html/PageFixtures.h"
#include "support/ChartFixtures.h"
#include "support/ConversionHint.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using test_support::readBytes;
using test_support::TempDir;
using test_support::writeBytes;

const std::string& kChartFile = kWorkedExampleChartFile;

// The arguments leave out the program's name. Tests that read a chart from a file omit input, so
// standard input is then empty.
CommandRun quorl2html(const std::vector<std::string>& arguments, const std::string& input = {})
{
    return runCommand(runQuorl2Html, arguments, input);
}

// Computed once, before any test runs. It reads kChartFile during static initialization, so it has
// to stay below that definition.
const std::string kPage = pageOfChartFile(kChartFile);

TEST(Quorl2Html, WritesThePageOfAChartFile)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);

    const CommandRun run = quorl2html({test_support::utf8(dir / "chart.txt"), test_support::utf8(dir / "page.html")});

    EXPECT_EQ(run.status, 0);
    // With a page file named, nothing may reach standard output, and success is silent on the
    // error stream too.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readBytes(dir / "page.html"), kPage);
}

// "-" is standard input or output, for either file; no output file is standard output too.
TEST(Quorl2Html, TakesDashForTheStandardStreams)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);
    const std::string chart = test_support::utf8(dir / "chart.txt");

    EXPECT_EQ(quorl2html({chart}).out, kPage);
    EXPECT_EQ(quorl2html({chart, "-"}).out, kPage);
    EXPECT_EQ(quorl2html({"-"}, kChartFile).out, kPage);
    EXPECT_EQ(quorl2html({"-", "-"}, kChartFile).out, kPage);
    // The two dashes end the options, yet a "-" after them still means standard input and not a
    // file of that name.
    EXPECT_EQ(quorl2html({"--", "-", test_support::utf8(dir / "page.html")}, kChartFile).status, 0);
    EXPECT_EQ(readBytes(dir / "page.html"), kPage);
    EXPECT_EQ(dir.entries().size(), 2u) << "no file named -";
}

// Without a path to print, "(standard input)" takes its place in front of the line number. The
// chart's fifth line, 12340, has 5 digits, which gives ":5:" and "this one has 5".
TEST(Quorl2Html, NamesStandardInputInItsMessages)
{
    const CommandRun run = quorl2html({"-"}, "S\r\nC\r\nP\r\n 2 \r\n12340\r\n");

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorl2html: (standard input):5: a measure line needs 16 digits, this one has 5\n");
}

// One way a conversion can fail. The test always names chart.txt as the input, whether or not that
// file was written.
struct FailureCase {
    const char* name;
    std::string chartContent;  // empty: no chart file at all
    std::string pageName;
    std::string message;  // after "quorl2html: <dir>/"
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class Quorl2HtmlFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(Quorl2HtmlFailure, SaysWhyInOneLineAndWritesNoPage)
{
    const FailureCase& c = GetParam();
    TempDir dir;
    if (!c.chartContent.empty())
        writeBytes(dir / "chart.txt", c.chartContent);

    const CommandRun run = quorl2html({test_support::utf8(dir / "chart.txt"), test_support::utf8(dir / c.pageName)});

    // The temporary folder's path is not known when the cases are built, so {dir} stands for it.
    // PageFolderMissing has it twice in its message: once before the page's name and once inside
    // the text.
    expectRefusedInOneLine(run, "quorl2html", dir.path(), "{dir}/" + c.message);
    EXPECT_FALSE(fs::exists(dir / c.pageName));
    // The single entry allowed is the chart itself.
    EXPECT_LE(dir.entries().size(), 1u) << "a temporary file was left behind";
}

// The cases stop at three successive points: opening the chart, reading its lines and creating the
// page. Their names become parts of test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, Quorl2HtmlFailure,
    testing::Values(FailureCase{"MissingChart", "", "page.html", "chart.txt: cannot open the file: no such file or folder"},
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
    // The name must begin with a dash to look like an option, and a full path would not. The test
    // therefore moves into the folder and uses the bare name.
    fs::current_path(dir.path());
    const CommandRun run = quorl2html({"--", "-chart.txt"});
    // Restored before the checks and before dir goes out of scope: later tests share this
    // process's current folder, and Windows does not remove a folder that is some process's
    // current one.
    fs::current_path(previous);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kPage);
}

// The output is never the input, however it is named: both files stay as they were.
TEST(Quorl2Html, RefusesToWriteOverItsInput)
{
    TempDir dir;
    writeBytes(dir / "same.txt", kChartFile);
    // A hard link is a second name for the same file, so comparing the two paths as text would not
    // reveal that they are one.
    fs::create_hard_link(dir / "same.txt", dir / "hard.txt");
    std::vector<const char*> outputs = {"same.txt", "hard.txt"};
#ifndef _WIN32
    // The link's target is relative and is resolved from the folder that holds the link. Creating
    // symbolic links on Windows normally needs a special privilege.
    fs::create_symlink("same.txt", dir / "soft.html");
    outputs.push_back("soft.html");
#endif

    for (const char* output : outputs) {
        SCOPED_TRACE(output);
        const CommandRun run = quorl2html({test_support::utf8(dir / "same.txt"), test_support::utf8(dir / output)});

        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "quorl2html: " + test_support::utf8(dir / output) + ": this is the input file " +
                               test_support::utf8(dir / "same.txt") + " itself; it is not replaced\n");
        // All the outputs lead to the same file, so a write in place through any of them would
        // show up here.
        EXPECT_EQ(readBytes(dir / "same.txt"), kChartFile);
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

    const CommandRun run = quorl2html({test_support::utf8(dir / "a.txt"), test_support::utf8(dir / "b.txt")});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorl2html: " + test_support::utf8(dir / "b.txt") +
                           ": this is a chart file, which a page does not replace (to convert several charts, name a folder with -d)\n");
    EXPECT_EQ(readBytes(dir / "b.txt"), second);
}

TEST(Quorl2Html, ReplacesAnOlderPage)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);
    // An existing page may be replaced, unlike an existing chart. The old one comes from
    // renderHtmlPage, so it is a genuine page and not just a file with an .html name.
    writeBytes(dir / "page.html", renderHtmlPage(test_support::someChart(), test_support::kJapaneseTexts));

    EXPECT_EQ(quorl2html({test_support::utf8(dir / "chart.txt"), test_support::utf8(dir / "page.html")}).status, 0);
    EXPECT_EQ(readBytes(dir / "page.html"), kPage);
}

// A chart saved as UTF-8 whose texts still read as Shift_JIS: the page is written, with a
// warning that says what the texts probably are.
TEST(Quorl2Html, WarnsOfTextsThatLookLikeUtf8)
{
    TempDir dir;
    // In UTF-8 the title is the bytes E3 82 AD E3 83 A3 E3 83 A9. Shift_JIS reads them without
    // error as six characters: E3 82, AD, E3 83, A3, E3 83, A9. Decoding alone therefore cannot
    // tell that the encoding is wrong.
    writeBytes(dir / "utf8.txt", "キャラ\r\n\r\n\r\n 0 \r\n");

    const CommandRun run = quorl2html({test_support::utf8(dir / "utf8.txt"), test_support::utf8(dir / "page.html")});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "quorl2html: " + test_support::utf8(dir / "utf8.txt") +
                           ": warning: the song title, character and part read as Shift_JIS but look like UTF-8; if the file was "
                           "saved as UTF-8, " +
                           test_support::kUtf8ConversionHint + "\n");
    EXPECT_TRUE(fs::exists(dir / "page.html"));
}

struct FolderOptionCase {
    const char* name;
    std::vector<std::string> option;  // "{dir}" stands for the test's folder
    const char* folder;               // where the page goes, in the test's folder
    friend void PrintTo(const FolderOptionCase& c, std::ostream* os) { *os << c.name; }
};

class FolderOption : public testing::TestWithParam<FolderOptionCase> {};

// Every form of the option names the same folder, everything after the option's name
// included, as getopt takes them.
TEST_P(FolderOption, NamesTheFolderEveryFormGives)
{
    TempDir dir;
    fs::create_directories(dir / GetParam().folder);
    writeBytes(dir / "chart.txt", kChartFile);
    std::vector<std::string> arguments;
    // Each part is a copy, because the parameter is const and the placeholder is replaced in
    // place. The 5 is the length of "{dir}", so "-d{dir}/pages" becomes "-d", the folder's path
    // and "/pages" in one argument.
    for (std::string part : GetParam().option) {
        if (const std::size_t at = part.find("{dir}"); at != std::string::npos)
            part.replace(at, 5, test_support::utf8(dir.path()));
        arguments.push_back(part);
    }
    arguments.push_back(test_support::utf8(dir / "chart.txt"));

    const CommandRun run = quorl2html(arguments);

    EXPECT_EQ(run.status, 0) << run.err;
    // The page takes the chart's name with its extension changed: chart.txt gives chart.html.
    EXPECT_EQ(readBytes(dir / GetParam().folder / "chart.html"), kPage);
}

// The out=1 cases guard the splitting. The long form has to be cut at its first equals sign, since
// a cut at the last would leave a folder named "1", and the short form has to keep the sign as
// part of the name.
INSTANTIATE_TEST_SUITE_P(Forms, FolderOption,
                         testing::Values(FolderOptionCase{"Short", {"-d", "{dir}/pages"}, "pages"},
                                         FolderOptionCase{"ShortJoined", {"-d{dir}/pages"}, "pages"},
                                         FolderOptionCase{"ShortJoinedWithAnEqualsSign", {"-d{dir}/out=1"}, "out=1"},
                                         FolderOptionCase{"Long", {"--output-dir", "{dir}/pages"}, "pages"},
                                         FolderOptionCase{"LongWithAnEqualsSign", {"--output-dir={dir}/pages"}, "pages"},
                                         FolderOptionCase{"LongWithTwoEqualsSigns", {"--output-dir={dir}/out=1"}, "out=1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Several charts into a folder, each on its own: a bad one is named, the others are written.
TEST(Quorl2Html, ConvertsEachChartIntoAFolderAndGoesOnPastABadOne)
{
    TempDir dir;
    fs::create_directories(dir / "charts");
    fs::create_directories(dir / "pages");
    writeBytes(dir / "charts" / "one.txt", kChartFile);
    writeBytes(dir / "charts" / "bad.txt", "S\r\nC\r\nP\r\n 1 \r\n12\r\n");
    // The chart's bytes are Shift_JIS while the source's literals are UTF-8, so the title is
    // encoded before it is written.
    const std::string third = *cp932::encode("三\r\nC\r\nP\r\n 1 \r\n4000000000000000\r\n");
    writeBytes(dir / "charts" / "三.txt", third);

    // Both rounds use the same folders, so the second also writes over the pages of the first.
    for (const std::vector<std::string>& option : {std::vector<std::string>{"-d", test_support::utf8(dir / "pages")},
                                                   std::vector<std::string>{"--output-dir=" + test_support::utf8(dir / "pages")}}) {
        std::vector<std::string> arguments = option;
        // The bad chart stands in the middle, so the last page shows that the command went on
        // after the failure.
        for (const char* chart : {"one.txt", "bad.txt", "三.txt"})
            arguments.push_back(test_support::utf8(dir / "charts" / chart));

        const CommandRun run = quorl2html(arguments);

        // One refused chart makes the whole run fail, although the two other pages are written.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  "quorl2html: " + test_support::utf8(dir / "charts" / "bad.txt") + ":5: a measure line needs 16 digits, this one has 2\n");
        EXPECT_EQ(readBytes(dir / "pages" / "one.html"), kPage);
        EXPECT_EQ(readBytes(dir / "pages" / "三.html"), pageOfChartFile(third));
        EXPECT_FALSE(fs::exists(dir / "pages" / "bad.html"));
    }
}

TEST(Quorl2Html, RefusesAFolderThatIsNone)
{
    TempDir dir;
    writeBytes(dir / "chart.txt", kChartFile);

    // The name given as the folder exists but is a file. The same file is also the chart, and the
    // complaint is about the folder.
    const CommandRun run = quorl2html({"-d", test_support::utf8(dir / "chart.txt"), test_support::utf8(dir / "chart.txt")});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorl2html: " + test_support::utf8(dir / "chart.txt") + ": this is not a folder\n");
}

}  // namespace
}  // namespace quorl
