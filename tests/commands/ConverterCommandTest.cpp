// The command line that quorl2html and html2quorl share.
#include <gtest/gtest.h>

#include "commands/CommandRun.h"
#include "commands/Html2Quorl.h"
#include "base/ProgramVersion.h"
#include "commands/Quorl2Html.h"

namespace quorl {
namespace {

struct UsageCase {
    const char* name;
    Command command;
    std::vector<std::string> arguments;
    int status;
    std::string out;  // how standard output begins
    std::string err;
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class ConverterUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ConverterUsage, AnswersAsACommandLineToolDoes)
{
    const CommandRun run = runCommand(GetParam().command, GetParam().arguments);

    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out.substr(0, GetParam().out.size()), GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
}

const std::string kVersion = std::string(" (QuorltoHTML) ") + kVersionText + "\n";

INSTANTIATE_TEST_SUITE_P(
    Arguments, ConverterUsage,
    ::testing::Values(
        UsageCase{"Quorl2HtmlVersion", runQuorl2Html, {"--version"}, 0, "quorl2html" + kVersion, ""},
        UsageCase{"Quorl2HtmlHelp", runQuorl2Html, {"--help"}, 0, "usage: quorl2html CHART.txt [PAGE.html]\n", ""},
        UsageCase{"Quorl2HtmlNoArguments", runQuorl2Html, {}, 2, "", "quorl2html: expected a chart file and at most one page file (try --help)\n"},
        UsageCase{"Quorl2HtmlThreeFiles", runQuorl2Html, {"a", "b", "c"}, 2, "",
                  "quorl2html: expected a chart file and at most one page file (try --help)\n"},
        UsageCase{"Quorl2HtmlUnknownOption", runQuorl2Html, {"-x", "a"}, 2, "", "quorl2html: unknown option -x (try --help)\n"},
        UsageCase{"Html2QuorlVersion", runHtml2Quorl, {"--version"}, 0, "html2quorl" + kVersion, ""},
        UsageCase{"Html2QuorlHelp", runHtml2Quorl, {"--help"}, 0, "usage: html2quorl PAGE.html [CHART.txt]\n", ""},
        UsageCase{"Html2QuorlNoArguments", runHtml2Quorl, {}, 2, "", "html2quorl: expected a page file and at most one chart file (try --help)\n"},
        UsageCase{"Html2QuorlThreeFiles", runHtml2Quorl, {"a", "b", "c"}, 2, "",
                  "html2quorl: expected a page file and at most one chart file (try --help)\n"},
        UsageCase{"Html2QuorlUnknownOption", runHtml2Quorl, {"-x", "a"}, 2, "", "html2quorl: unknown option -x (try --help)\n"},
        // After "--" a name that looks like an option is a file name: here one that is missing.
        UsageCase{"Html2QuorlNameAfterTwoDashes", runHtml2Quorl, {"--", "-x.html"}, 1, "",
                  "html2quorl: -x.html: cannot open the file: No such file or directory\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorl
