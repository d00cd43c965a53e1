/*
 * Gives the page tests their known chart, its expected page and the conversions between a page and
 * its lines. The page is spelled out as literal text and does not come from renderHtmlPage, so the
 * writer is checked against something independent of it. The row constants are used both to build
 * that page and to edit or search pages in the tests, so a change to one of them reaches all of
 * these places.
 */
#pragma once

// Pages to test with: the worked example's page line by line, as a person would write it
// down, and the helpers that split and join pages at CR LF.
#include <string>
#include <vector>

#include "chart/Chart.h"
#include "chart/ChartText.h"
#include "html/HtmlPage.h"

namespace quorl {

// A page that ends in CR LF gives no empty last line, and an empty page gives no lines. A last
// line without CR LF is marked, so that a comparison fails: "a\r\n\r\nb" gives "a", "" and "b<no
// line end>". A lone CR or LF stays inside its line.
inline std::vector<std::string> splitCrLfLines(const std::string& page)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < page.size()) {
        const std::size_t end = page.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(page.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(page.substr(start, end - start));
        // Skips both characters of the line end.
        start = end + 2;
    }
    return lines;
}

// Undoes splitCrLfLines for pages whose last line is ended. Every line gets a CR LF, the last one
// too, and no lines give an empty page.
inline std::string joinCrLf(const std::vector<std::string>& lines)
{
    std::string page;
    for (const std::string& line : lines)
        page += line + "\r\n";
    return page;
}

// Two measures: the first four steps of the first hold 1 to 4, one of each drawn value, and the
// rest is left as a new Chart has it.
inline Chart workedExampleChart()
{
    Chart chart;
    chart.MaxMeasure = 2;
    chart.NoteGrid.set(0, 0, 1);
    chart.NoteGrid.set(0, 1, 2);
    chart.NoteGrid.set(0, 2, 3);
    chart.NoteGrid.set(0, 3, 4);
    return chart;
}

// The worked example's chart as Save writes it.
inline const std::string kWorkedExampleChartFile = "S\r\nC\r\nP\r\n 2 \r\n1234000000000000\r\n0000000000000000\r\n";

// The page that quorl2html writes of a chart file's bytes.
inline std::string pageOfChartFile(const std::string& chartFile)
{
    Chart chart;
    // The text must parse, because value() is taken without a check.
    const Result<ChartRead, ChartTextError> read = parseChartText(chartFile);
    loadChart(chart, read.value().content);
    return renderHtmlPage(chart, read.value().content.texts);
}

// Stands above each measure and again before a column ends.
inline const std::string kSpacerRow = "<TR><TH colspan=6>&nbsp;</TH></TR>";
inline const std::string kEmptyRow = "<TR><TD colspan=4>&nbsp;</TD></TR>";
// Spans the 16 step rows of a measure, which is why only the first of them carries it.
inline const std::string kFrame = "<TD style=background-color:#000000 rowspan=16></TD>";
// Ends one column's table and starts the next beside it. The four leading blanks are part of the
// line.
inline const std::string kColumnBreak = "    </TABLE></TD><TD valign=top class=\"black\"><TABLE width=60pt valign=top>";
// Ends the table row as well, adds a row of blank lines and starts the next band below.
inline const std::string kBandBreak = "    </TABLE></TD><tr><td valign=top class=\"black\"><BR><BR><BR><BR>&nbsp;</td></tr><tr><TD "
                                      "class=\"black\" valign=top><TABLE width=60pt valign=top>";

// The 53 lines of the worked example's page (version 1.04), without their CR LF.
inline std::vector<std::string> workedExamplePageLines()
{
    // Must match the writer to the byte, including the spacing inside tags: the first step row has
    // no blank before width or colspan. In the info line, the literal is cut before the C, which a
    // hex escape would otherwise take in.
    std::vector<std::string> expected = {
        "<HTML><HEAD>",
        "<STYLE TYPE=\"text/css\">",
        "<!--",
        "td{background-color:#808080;font-size:2pt;}",
        "td.yellow{background-color:#FFFF00;font-size:2pt;}",
        "td.red{background-color:#FF0000;font-size:2pt;}",
        "td.blue{background-color:#0000FF;font-size:2pt;}",
        "td.green{background-color:#00FF00;font-size:2pt;}",
        "td.white{background-color:#F8F8F8;font-size:2pt;}",
        "th{background-color:#80FFFF;font-size:1pt;}",
        "td.black{background-color:#000000;}",
        "--></STYLE><TITLE>S / C / P</TITLE></HEAD>",
        "<BODY bgcolor=#000000 style=color:white>",
        "",
        "\x8B\xC8\x81\x46S<BR>\x83\x4C\x83\x83\x83\x89\x81\x46"
        "C<BR>\x83\x70\x81\x5B\x83\x67\x81\x46P<BR><BR>",
        "<TABLE width=100%><TR><TD valign=top class=\"black\"><TABLE width=60pt valign=top>",
        kSpacerRow,
        "<TR>" + kFrame + "<TD class=\"white\"width=25%>&nbsp;</TD><TD class=\"yellow\"colspan=3></TD>" + kFrame + "</TR>",
        "<TR><TD class=\"red\" width=25%>&nbsp;</TD><TD class=\"white\" width=25%></TD><TD class=\"red\" colspan=2></TD></TR>",
        "<TR><TD class=\"blue\" width=50% colspan=2>&nbsp;</TD><TD class=\"white\" width=25%></TD><TD class=\"blue\">&nbsp;</TD></TR>",
        "<TR><TD class=\"green\" width=75% colspan=3>&nbsp;</TD><TD class=\"white\" width=25%></TD></TR>",
    };
    // The rows above end with step 3 at index 20, so these twelve fill indexes 21 to 32 and
    // complete the 16 steps.
    for (int step = 4; step < 16; ++step)
        expected.push_back(kEmptyRow);
    expected.push_back(kSpacerRow);
    expected.push_back("<TR>" + kFrame + "<TD colspan=4>&nbsp;</TD>" + kFrame + "</TR>");
    for (int step = 1; step < 16; ++step)
        expected.push_back(kEmptyRow);
    // The last column holds only 2 of 4 measures, so it ends with a plain spacer and no column
    // break.
    expected.push_back(kSpacerRow);
    expected.push_back("</TD></TR></table></td></tr></table>");
    expected.push_back("<BR>Made with QuorltoHTML Ver1.04(c) the QuorltoHTML contributors");
    return expected;
}

}  // namespace quorl
