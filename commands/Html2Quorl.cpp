#include "Html2Quorl.h"

#include <QCoreApplication>

#include "chart/ChartText.h"
#include "commands/ConverterCommand.h"
#include "html/HtmlPageReader.h"

namespace quorl {
namespace {

class Html2QuorlText {
    Q_DECLARE_TR_FUNCTIONS(Html2QuorlText)

public:
    static QString help()
    {
        return tr("usage: html2quorl [OPTIONS] [--] PAGE.html [CHART.txt]\n"
                  "       html2quorl [OPTIONS] -d FOLDER [--] PAGE.html...\n"
                  "Reads a chart back from its QuorltoHTML page and writes its chart file to CHART.txt,\n"
                  "or to standard output; with -d, the chart of each page to FOLDER/NAME.txt. A chart\n"
                  "never replaces a chart page. Steps of values 5 to 9, which a page draws as empty\n"
                  "steps, come back as 0.\n") +
               sharedHelp() +
               tr("\n"
                  "Example: html2quorl -- song.html - | quorl2html - song-again.html\n");
    }
    static QString usageError() { return tr("expected a page file and at most one chart file"); }
};

Result<Converted> convert(std::string_view input)
{
    const Result<ChartFileContent> content = parseHtmlPage(input);
    if (!content)
        return content.error();
    Chart chart;
    loadChart(chart, content.value());
    // A text the chart file cannot hold (from a reference) is refused as Save refuses it.
    Result<std::string> chartFile = formatChartText(chart, content.value().texts);
    if (!chartFile)
        return chartFile.error();
    return Converted{std::move(chartFile).value(), content.value().textsLookLikeUtf8};
}

bool isAChartPage(std::string_view bytes)
{
    return static_cast<bool>(parseHtmlPage(bytes));
}

const ConverterCommand kHtml2Quorl = {
    "html2quorl", Html2QuorlText::help, Html2QuorlText::usageError, convert, isAChartPage, ErrorKind::OutputIsAPage, ".txt",
};

}  // namespace

int runHtml2Quorl(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    return runConverter(kHtml2Quorl, arguments, in, out, err);
}

}  // namespace quorl
