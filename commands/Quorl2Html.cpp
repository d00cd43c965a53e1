/*
 * Turns chart text into an HTML page by handing the chart-specific pieces, gathered in
 * kQuorl2Html, to runConverter. parseChartText serves twice: convert reads the input with it, and
 * isAChartFile recognises a chart by it.
 */
#include "Quorl2Html.h"

#include "chart/ChartText.h"
#include "commands/ConverterCommand.h"
#include "html/HtmlPage.h"

namespace quorl {
namespace {

// What --help says: the command's usage, the options both commands share, an example.
std::string help(const messages::Words& words)
{
    return words.translate("Quorl2HtmlText", "usage: quorl2html [OPTIONS] [--] CHART.txt [PAGE.html]\n"
                                             "       quorl2html [OPTIONS] -d FOLDER [--] CHART.txt...\n"
                                             "Writes the HTML page of a QuorltoHTML chart file to PAGE.html, or to standard\n"
                                             "output; with -d, the page of each chart to FOLDER/NAME.html. A page never\n"
                                             "replaces a chart file.\n") +
           sharedHelp(words) +
           words.translate("Quorl2HtmlText", "\n"
                                             "Example: quorl2html -d pages -- charts/*.txt\n");
}

std::string usageError(const messages::Words& words)
{
    return words.translate("Quorl2HtmlText", "expected a chart file and at most one page file");
}

// A parse error goes back before anything is rendered. Otherwise the content fills the chart, its
// texts go to the page separately, and the parser's finding on UTF-8 travels with the result.
Result<Converted, Error> convert(std::string_view input)
{
    Result<ChartRead, ChartTextError> read = parseChartText(input);
    if (!read)
        return read.error();
    Chart chart;
    loadChart(chart, read.value().content);
    return Converted{renderHtmlPage(chart, read.value().content.texts), read.value().textsLookLikeUtf8};
}

// Runs the full parser and keeps only success or failure, so what counts as a chart here is
// exactly what convert can read.
bool isAChartFile(std::string_view bytes)
{
    return static_cast<bool>(parseChartText(bytes));
}

// The entries go by position; help and usageError share a signature, so the compiler would not
// notice them swapped.
const ConverterCommand kQuorl2Html = {
    "quorl2html", help, usageError, convert, isAChartFile, errors::OutputIsAChart{}, ".html",
};

}  // namespace

int runQuorl2Html(std::span<const std::string> arguments, const messages::Words& words, const StandardStreams& streams)
{
    return runConverter(kQuorl2Html, arguments, words, streams);
}

}  // namespace quorl
