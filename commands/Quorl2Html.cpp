#include "Quorl2Html.h"

#include "chart/ChartFile.h"
#include "commands/ConverterCommand.h"
#include "html/HtmlPage.h"

namespace quorl {
namespace {

constexpr ConverterCommand kQuorl2Html = {
    "quorl2html",
    "usage: quorl2html CHART.txt [PAGE.html]\n"
    "Writes the HTML page of a QuorltoHTML chart file to PAGE.html, or to standard output.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n",
    "a chart file and at most one page file",
};

}  // namespace

int runQuorl2Html(std::span<const std::string> arguments, std::ostream& out, std::ostream& err)
{
    const std::variant<ConverterFiles, int> parsed = parseConverterArguments(kQuorl2Html, arguments, out, err);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const ConverterFiles& files = std::get<ConverterFiles>(parsed);

    Chart chart;
    const Result<ChartTexts> texts = ReadChartFile(files.input, chart);
    if (!texts)
        return reportFileFailure(kQuorl2Html, files.input, texts.error().message, err);
    return writeConverterOutput(kQuorl2Html, files, renderHtmlPage(chart, texts.value()), out, err);
}

}  // namespace quorl
