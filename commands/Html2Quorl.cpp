#include "Html2Quorl.h"

#include "chart/ChartText.h"
#include "commands/ConverterCommand.h"
#include "html/HtmlPageReader.h"

namespace quorl {
namespace {

constexpr ConverterCommand kHtml2Quorl = {
    "html2quorl",
    "usage: html2quorl PAGE.html [CHART.txt]\n"
    "Reads a chart back from its QuorltoHTML page and writes its chart file to CHART.txt, or to\n"
    "standard output. Steps of values 5 to 9, which a page draws as empty steps, come back as 0.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n",
    "a page file and at most one chart file",
};

}  // namespace

int runHtml2Quorl(std::span<const std::string> arguments, std::ostream& out, std::ostream& err)
{
    const std::variant<ConverterFiles, int> parsed = parseConverterArguments(kHtml2Quorl, arguments, out, err);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const ConverterFiles& files = std::get<ConverterFiles>(parsed);

    const Result<ChartFileContent> content = readHtmlPageFile(files.input);
    if (!content)
        return reportFileFailure(kHtml2Quorl, files.input, content.error().message, err);
    Chart chart;
    loadChart(chart, content.value());
    // A text the chart file cannot hold (from a reference) is refused as Save refuses it.
    const Result<std::string> chartFile = formatChartText(chart, content.value().texts);
    if (!chartFile)
        return reportFileFailure(kHtml2Quorl, files.input, chartFile.error().message, err);
    return writeConverterOutput(kHtml2Quorl, files, chartFile.value(), out, err);
}

}  // namespace quorl
