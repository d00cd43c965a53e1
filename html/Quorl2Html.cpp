/*
 * Turns one chart file into an HTML page from the command line. Options are handled in the order
 * they come, and what remains are the file names: the chart, then perhaps the page. The chart is
 * read whole before anything is written, so a chart that cannot be read leaves the output
 * untouched. The exit status is 0 for success, 1 when reading or writing fails and 2 for a wrong
 * command line. Failures are told on err, which keeps them out of a page sent to out.
 */
#include "Quorl2Html.h"

#include <optional>
#include <vector>

#include "chart/ChartFile.h"
#include "html/HtmlPage.h"
#include "html/ProgramVersion.h"

namespace quorl {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: quorl2html CHART.txt [PAGE.html]\n"
    "Writes the HTML page of a QuorltoHTML chart file to PAGE.html, or to standard output.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

struct Files {
    std::string chart;
    std::optional<std::string> page;
};

}  // namespace

int runQuorl2Html(std::span<const std::string> arguments, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // After the first "--" an argument is taken as a name even if it begins with a dash: "--
        // --help" reads a chart called --help.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--help") {
            out << kUsage;
            return 0;
        } else if (!optionsEnded && argument == "--version") {
            out << "quorl2html (QuorltoHTML) " << kVersionText << '\n';
            // A lone "-" has size 1, so it passes as a file name.
            return 0;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            err << "quorl2html: unknown option " << argument << " (try --help)\n";
            return kExitUsage;
        } else {
            names.push_back(argument);
        }
    }
    if (names.empty() || names.size() > 2) {
        err << "quorl2html: expected a chart file and at most one page file (try --help)\n";
        return kExitUsage;
    }
    const Files files{names[0], names.size() == 2 ? std::optional(names[1]) : std::nullopt};

    Chart chart;
    const Result<ChartTexts> texts = ReadChartFile(files.chart, chart);
    if (!texts) {
        err << "quorl2html: " << files.chart << ": " << texts.error().message << '\n';
        return kExitFailure;
    }
    if (files.page) {
        const Status written = WriteHtmlPage(*files.page, chart, texts.value());
        if (!written) {
            err << "quorl2html: " << *files.page << ": " << written.error().message << '\n';
            return kExitFailure;
        }
        return 0;
    }
    const std::string page = renderHtmlPage(chart, texts.value());
    out.write(page.data(), static_cast<std::streamsize>(page.size()));
    // The flush comes before the test because buffered output can fail as late as here; a full
    // disk would otherwise go unnoticed and the status would be 0.
    out.flush();
    if (!out) {
        err << "quorl2html: cannot write the page to standard output\n";
        return kExitFailure;
    }
    return 0;
}

}  // namespace quorl
