#include "Quorl2Html.h"

#include <QCoreApplication>

#include "chart/ChartText.h"
#include "commands/ConverterCommand.h"
#include "html/HtmlPage.h"

namespace quorl {
namespace {

class Quorl2HtmlText {
    Q_DECLARE_TR_FUNCTIONS(Quorl2HtmlText)

public:
    static QString help()
    {
        return tr("usage: quorl2html [OPTIONS] [--] CHART.txt [PAGE.html]\n"
                  "       quorl2html [OPTIONS] -d FOLDER [--] CHART.txt...\n"
                  "Writes the HTML page of a QuorltoHTML chart file to PAGE.html, or to standard output;\n"
                  "with -d, the page of each chart to FOLDER/NAME.html. A page never replaces a chart file.\n") +
               sharedHelp() +
               tr("\n"
                  "Example: quorl2html -d pages -- charts/*.txt\n");
    }
    static QString usageError() { return tr("expected a chart file and at most one page file"); }
};

Result<Converted> convert(std::string_view input)
{
    Result<ChartFileContent> content = parseChartText(input);
    if (!content)
        return content.error();
    Chart chart;
    loadChart(chart, content.value());
    return Converted{renderHtmlPage(chart, content.value().texts), content.value().textsLookLikeUtf8};
}

bool isAChartFile(std::string_view bytes)
{
    return static_cast<bool>(parseChartText(bytes));
}

const ConverterCommand kQuorl2Html = {
    "quorl2html", Quorl2HtmlText::help, Quorl2HtmlText::usageError, convert, isAChartFile, ErrorKind::OutputIsAChart, ".html",
};

}  // namespace

int runQuorl2Html(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    return runConverter(kQuorl2Html, arguments, in, out, err);
}

}  // namespace quorl
