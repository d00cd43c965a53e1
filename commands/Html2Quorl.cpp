/*
 * Turns a chart's HTML page back into a chart file, as a ConverterCommand that runConverter
 * drives. The page parser serves twice: convert reads the input with it, and isAChartPage uses it
 * to recognise an existing output that must not be replaced.
 */
#include "Html2Quorl.h"

#include "chart/ChartText.h"
#include "commands/ConverterCommand.h"
#include "html/HtmlPageReader.h"

namespace quorl {
namespace {

// What --help says: the command's usage, the options both commands share, an example.
std::string help(const messages::Words& words)
{
    // The shared options are joined in between two separately translated parts, so a change to
    // them does not touch this command's own text.
    return words.translate("Html2QuorlText", "usage: html2quorl [OPTIONS] [--] PAGE.html [CHART.txt]\n"
                                             "       html2quorl [OPTIONS] -d FOLDER [--] PAGE.html...\n"
                                             "Reads a chart back from its QuorltoHTML page and writes its chart file to\n"
                                             "CHART.txt, or to standard output; with -d, the chart of each page to\n"
                                             "FOLDER/NAME.txt. A chart never replaces a chart page. Steps of values 5 to 9,\n"
                                             "which a page draws as empty steps, come back as 0.\n") +
           sharedHelp(words) +
           words.translate("Html2QuorlText", "\n"
                                             "Example: html2quorl -- song.html - | quorl2html - song-again.html\n");
}

std::string usageError(const messages::Words& words)
{
    return words.translate("Html2QuorlText", "expected a page file and at most one chart file");
}

// Goes from page to parsed content to Chart to text. The texts are passed to formatChartText
// beside the chart, and an error of either the parser or the formatter is returned as it is.
Result<Converted, Error> convert(std::string_view input)
{
    const Result<ChartRead, PageError> read = parseHtmlPage(input);
    if (!read)
        return read.error();
    Chart chart;
    loadChart(chart, read.value().content);
    // A text the chart file cannot hold (from a reference) is refused as Save refuses it.
    Result<std::string, ChartTextError> chartFile = formatChartText(chart, read.value().content.texts);
    if (!chartFile)
        return chartFile.error();
    // The parser's UTF-8 finding travels with the bytes, so that the runner can warn and still
    // write the file.
    return Converted{std::move(chartFile).value(), read.value().textsLookLikeUtf8};
}

bool isAChartPage(std::string_view bytes)
{
    // Parses the whole page and keeps only whether that worked, so a file counts as a page exactly
    // when convert could parse it.
    return static_cast<bool>(parseHtmlPage(bytes));
}

// The values follow the order of ConverterCommand's fields; help and usageError have the same
// type, so swapping them would still compile.
const ConverterCommand kHtml2Quorl = {
    "html2quorl", help, usageError, convert, isAChartPage, errors::OutputIsAPage{}, ".txt",
};

}  // namespace

int runHtml2Quorl(std::span<const std::string> arguments, const messages::Words& words, const StandardStreams& streams)
{
    return runConverter(kHtml2Quorl, arguments, words, streams);
}

}  // namespace quorl
