// The command line that quorl2html and html2quorl share, and the form of their messages.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/ProgramVersion.h"
#include "commands/CommandRun.h"
#include "commands/Html2Quorl.h"
#include "commands/Quorl2Html.h"
#include "support/ConversionHint.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

using test_support::TempDir;
using test_support::writeBytes;

// One command line and its answer. Status 0 goes with help or version text, 2 with a command line
// that cannot be used, and 1 with a file that cannot be read.
struct UsageCase {
    const char* name;
    Command command;
    std::vector<std::string> arguments;
    int status;
    std::string out;  // how standard output begins
    std::string err;
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class ConverterUsage : public testing::TestWithParam<UsageCase> {};

// Runs the command inside the test process, in English and with empty standard input, so the
// expected texts are the English ones.
TEST_P(ConverterUsage, AnswersAsACommandLineToolDoes)
{
    const CommandRun run = runCommand(GetParam().command, GetParam().arguments);

    EXPECT_EQ(run.status, GetParam().status);
    // Compares only as much output as the case gives, so the help can change below its usage line
    // without touching this table. Standard error is compared whole.
    EXPECT_EQ(run.out.substr(0, GetParam().out.size()), GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
}

// The version and year come from the project (CMakeLists.txt); the form is the command's.
const std::string kQuorl2HtmlVersion = std::string("quorl2html (QuorltoHTML) ") + kVersionText + "\n" + kCopyright + "\nLicense: MIT\n";
// Only the first line of the help; ConverterHelp looks at what comes further down.
const std::string kQuorl2HtmlUsage = "usage: quorl2html [OPTIONS] [--] CHART.txt [PAGE.html]\n";
const std::string kHtml2QuorlUsage = "usage: html2quorl [OPTIONS] [--] PAGE.html [CHART.txt]\n";
const std::string kTwoFilesAtMost = "quorl2html: expected a chart file and at most one page file (try --help)\n";

// A help option anywhere before "--" wins over everything else, so "-x --help" answers 0 with the
// help, while "-x a" answers 2 for the unknown option. Version comes next and also answers before
// files are looked at: "missing.txt --version" succeeds. Without -d a command takes one or two
// file names; with -d it needs at least one file, and standard input is refused because the new
// file would have no name to take.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ConverterUsage,
    testing::Values(
        UsageCase{"Version", runQuorl2Html, {"--version"}, 0, kQuorl2HtmlVersion, ""},
        UsageCase{"VersionOfTheOther",
                  runHtml2Quorl,
                  {"--version"},
                  0,
                  std::string("html2quorl (QuorltoHTML) ") + kVersionText + "\nCopyright",
                  ""},
        UsageCase{"Help", runQuorl2Html, {"--help"}, 0, kQuorl2HtmlUsage, ""},
        UsageCase{"ShortHelp", runQuorl2Html, {"-h"}, 0, kQuorl2HtmlUsage, ""},
        UsageCase{"HelpOfTheOther", runHtml2Quorl, {"-h"}, 0, kHtml2QuorlUsage, ""},
        UsageCase{"HelpAfterAnUnknownOption", runQuorl2Html, {"-x", "--help"}, 0, kQuorl2HtmlUsage, ""},
        UsageCase{"HelpAfterFiles", runHtml2Quorl, {"a.html", "b.txt", "c", "--help"}, 0, kHtml2QuorlUsage, ""},
        UsageCase{"VersionAfterAFile", runQuorl2Html, {"missing.txt", "--version"}, 0, kQuorl2HtmlVersion, ""},
        UsageCase{"HelpWinsOverVersion", runQuorl2Html, {"--version", "-h"}, 0, kQuorl2HtmlUsage, ""},
        UsageCase{"NoArguments", runQuorl2Html, {}, 2, "", kTwoFilesAtMost},
        UsageCase{"ThreeFiles", runQuorl2Html, {"a", "b", "c"}, 2, "", kTwoFilesAtMost},
        UsageCase{"NoArgumentsToTheOther",
                  runHtml2Quorl,
                  {},
                  2,
                  "",
                  "html2quorl: expected a page file and at most one chart file (try --help)\n"},
        UsageCase{"UnknownOption", runQuorl2Html, {"-x", "a"}, 2, "", "quorl2html: unknown option -x (try --help)\n"},
        UsageCase{"UnknownLongOption", runHtml2Quorl, {"--verbose", "a"}, 2, "", "html2quorl: unknown option --verbose (try --help)\n"},
        UsageCase{
            "FolderOptionWithoutAFolder", runQuorl2Html, {"a.txt", "-d"}, 2, "", "quorl2html: option -d needs a folder (try --help)\n"},
        UsageCase{"LongFolderOptionWithoutAFolder",
                  runQuorl2Html,
                  {"--output-dir=", "a.txt"},
                  2,
                  "",
                  "quorl2html: option --output-dir= needs a folder (try --help)\n"},
        UsageCase{"FolderWithoutFiles",
                  runQuorl2Html,
                  {"-d", "out"},
                  2,
                  "",
                  "quorl2html: expected at least one file to convert into the folder (try --help)\n"},
        UsageCase{"StandardInputIntoAFolder",
                  runHtml2Quorl,
                  {"-d", "out", "-"},
                  2,
                  "",
                  "html2quorl: standard input (-) has no name to give a file in the folder (try --help)\n"},
        // After "--" a name that looks like an option is a file name: here one that is missing.
        UsageCase{"NameAfterTwoDashes",
                  runHtml2Quorl,
                  {"--", "-x.html"},
                  1,
                  "",
                  "html2quorl: -x.html: cannot open the file: no such file or folder\n"},
        UsageCase{"HelpAfterTwoDashesIsAFile",
                  runHtml2Quorl,
                  {"--", "--help"},
                  1,
                  "",
                  "html2quorl: --help: cannot open the file: no such file or folder\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks for pieces rather than the whole text, so wording around them can change. The two spaces
// before -d and before the statuses are part of what is matched.
TEST(ConverterHelp, EndsWithAnExampleAndTheExitStatuses)
{
    for (const Command command : {runQuorl2Html, runHtml2Quorl}) {
        const std::string help = runCommand(command, {"--help"}).out;
        EXPECT_NE(help.find("  -d, --output-dir=FOLDER"), std::string::npos) << help;
        EXPECT_NE(help.find("Exit status:\n  0  done\n  1  a file could not be read"), std::string::npos) << help;
        EXPECT_NE(help.find("\nExample: "), std::string::npos) << help;
        EXPECT_EQ(help.back(), '\n');
    }
}

// The input holds exact bytes, so Japanese in code page 932 is written as hex escapes, while the
// UTF-8 case is plain text in the source. The message starts at the colon after the file name,
// with or without a line number.
struct MessageCase {
    const char* name;
    Command command;
    std::string input;    // the bytes of the file named "in"
    std::string message;  // what follows "PROGRAM: DIR/in"
    friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

class MessageForm : public testing::TestWithParam<MessageCase> {};

// GNU's form, which editors and terminals jump from: FILE:LINE: where the refusal names a
// line, FILE: otherwise.
TEST_P(MessageForm, NamesTheFileAndTheLineAsGnuToolsDo)
{
    TempDir dir;
    writeBytes(dir / "in", GetParam().input);
    // Found by comparing function pointers, because the table holds only the function and the
    // message begins with the program's name.
    const std::string program = GetParam().command == runQuorl2Html ? "quorl2html" : "html2quorl";

    const CommandRun run = runCommand(GetParam().command, {test_support::utf8(dir / "in")});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The path must come back just as it was given on the command line, so the same utf8 call
    // builds both the argument and the expected text.
    EXPECT_EQ(run.err, program + ": " + test_support::utf8(dir / "in") + GetParam().message + "\n");
}

// The line number is 1 because the first line of that case already holds bytes that code page 932
// lacks. The advice at the end comes from a shared constant, so this text follows it when it
// changes.
const std::string kLooksLikeUtf8 = ":1: this line holds bytes that are not Shift_JIS (code page 932) text; the file looks like UTF-8: " +
                                   test_support::kUtf8ConversionHint;

INSTANTIATE_TEST_SUITE_P(
    Refusals, MessageForm,
    testing::Values(MessageCase{"TooFewLines", runQuorl2Html, "S\r\nC\r\n",
                                ": a chart file needs at least 4 lines (song, character, part and measure count), this one has 2"},
                    MessageCase{"CountNotANumber", runQuorl2Html, "S\r\nC\r\nP\r\n two \r\n",
                                ":4: the measure count must be a whole number, this line holds \" two \""},
                    MessageCase{"CountOutOfRange", runQuorl2Html, "S\r\nC\r\nP\r\n 40000 \r\n",
                                ":4: the measure count must lie between -32768 and 32766, this line holds 40000"},
                    MessageCase{"MeasureLineTooShort", runQuorl2Html, "S\r\nC\r\nP\r\n 2 \r\n1234000000000000\r\n12340\r\n",
                                ":6: a measure line needs 16 digits, this one has 5"},
                    MessageCase{"MeasureLineNotDigits", runQuorl2Html, "S\r\nC\r\nP\r\n 1 \r\n12x4000000000000\r\n",
                                ":5: a measure line must begin with 16 digits 0 to 9, character 3 is \"x\""},
                    MessageCase{"NotShiftJis", runQuorl2Html, "S\r\nC\x80\r\nP\r\n 0 \r\n",
                                ":2: this line holds bytes that are not Shift_JIS (code page 932) text"},
                    MessageCase{"SavedAsUtf8", runQuorl2Html, "髙橋の曲\r\nｷｬﾗ\r\nパート\r\n 0 \r\n", kLooksLikeUtf8},
                    MessageCase{"NotAPage", runHtml2Quorl, "S\r\nC\r\nP\r\n 0 \r\n",
                                ": this is not a chart page: no line begins with 曲： (the info block)"},
                    MessageCase{"PageWithoutItsTable", runHtml2Quorl,
                                "\x8B\xC8\x81\x46S<BR>\x83\x4C\x83\x83\x83\x89\x81\x46"
                                "C<BR>\x83\x70\x81\x5B\x83\x67\x81\x46P<BR><BR>\r\n",
                                ":2: the page ends where it should have the chart's table after the info block"}),
    [](const auto& info) { return std::string(info.param.name); });

// Carries a language because these messages are checked in English and Japanese; runCommand speaks
// English only, so the test below calls the command itself.
struct FolderCase {
    const char* name;
    Command command;
    const char* language;
    bool folderIsAFile;  // otherwise nothing stands at the folder's name
    std::string message;
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class OutputFolder : public testing::TestWithParam<FolderCase> {};

// -d names a folder that is not there, or a file: the command says which, converts nothing,
// and makes no folder.
TEST_P(OutputFolder, ThatIsNotThereOrIsAFileIsNamedForWhatItIs)
{
    TempDir dir;
    // A valid chart for quorl2html but not a page for html2quorl. Both must still complain about
    // the folder alone, so the folder has to be checked before the input is judged.
    writeBytes(dir / "in", "S\r\nC\r\nP\r\n 0 \r\n");
    if (GetParam().folderIsAFile)
        writeBytes(dir / "out", "a file\r\n");
    const std::string program = GetParam().command == runQuorl2Html ? "quorl2html" : "html2quorl";
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;

    const std::vector<std::string> arguments = {"-d", test_support::utf8(dir / "out"), test_support::utf8(dir / "in")};
    const int status =
        GetParam().command(arguments, messages::Words(messages::Register::Commands, GetParam().language), {in, out, out, err});

    // The command line itself is well formed, so the status is 1, not the 2 of a usage error.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str(), program + ": " + test_support::utf8(dir / "out") + ": " + GetParam().message + "\n");
    // The folder must hold just what the test put there: no converted file and no new "out". The
    // names are listed in sorted order to match the sort below.
    const std::vector<std::string> left = GetParam().folderIsAFile ? std::vector<std::string>{"in", "out"} : std::vector<std::string>{"in"};
    std::vector<std::string> entries = dir.entries();
    // Directory listings come in no fixed order, so the names are sorted before they are compared.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, left);
}

// A missing folder and a file in its place get different messages, so the user can tell a mistyped
// name from a wrong one. Both programs share the wording.
INSTANTIATE_TEST_SUITE_P(Folders, OutputFolder,
                         testing::Values(FolderCase{"Missing", runQuorl2Html, "en", false, "no such folder"},
                                         FolderCase{"MissingForTheOther", runHtml2Quorl, "en", false, "no such folder"},
                                         FolderCase{"MissingInJapanese", runQuorl2Html, "ja", false, "フォルダーが見つからない"},
                                         FolderCase{"MissingForTheOtherInJapanese", runHtml2Quorl, "ja", false, "フォルダーが見つからない"},
                                         FolderCase{"AFile", runHtml2Quorl, "en", true, "this is not a folder"},
                                         FolderCase{"AFileInJapanese", runQuorl2Html, "ja", true, "フォルダーではない"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorl
