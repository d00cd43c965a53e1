#include "HtmlPage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "chart/Cp932.h"
#include "chart/FileIo.h"
#include "html/ProgramVersion.h"

namespace quorl {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The cells of one step row by step value (0 to 4), then the measure frame and the spacer.
constexpr std::array<std::string_view, 7> RowCellTable = {
    R"(<TD colspan=4>&nbsp;</TD>)",
    R"(<TD class="white"width=25%>&nbsp;</TD><TD class="yellow"colspan=3></TD>)",
    R"(<TD class="red" width=25%>&nbsp;</TD><TD class="white" width=25%></TD><TD class="red" colspan=2></TD>)",
    R"(<TD class="blue" width=50% colspan=2>&nbsp;</TD><TD class="white" width=25%></TD><TD class="blue">&nbsp;</TD>)",
    R"(<TD class="green" width=75% colspan=3>&nbsp;</TD><TD class="white" width=25%></TD>)",
    R"(<TD style=background-color:#000000 rowspan=16></TD>)",
    R"(<TH colspan=6>&nbsp;</TH>)",
};
constexpr std::size_t kMeasureFrameCell = 5;
constexpr std::size_t kSpacerCell = 6;

constexpr std::array<std::string_view, 11> kHeadStart = {
    "<HTML><HEAD>",
    R"(<STYLE TYPE="text/css">)",
    "<!--",
    "td{background-color:#808080;font-size:2pt;}",
    "td.yellow{background-color:#FFFF00;font-size:2pt;}",
    "td.red{background-color:#FF0000;font-size:2pt;}",
    "td.blue{background-color:#0000FF;font-size:2pt;}",
    "td.green{background-color:#00FF00;font-size:2pt;}",
    "td.white{background-color:#F8F8F8;font-size:2pt;}",
    "th{background-color:#80FFFF;font-size:1pt;}",
    "td.black{background-color:#000000;}",
};
constexpr std::string_view kBodyStart = "<BODY bgcolor=#000000 style=color:white>";
constexpr std::string_view kTableStart = R"(<TABLE width=100%><TR><TD valign=top class="black"><TABLE width=60pt valign=top>)";
constexpr std::string_view kColumnBreak = R"(    </TABLE></TD><TD valign=top class="black"><TABLE width=60pt valign=top>)";
constexpr std::string_view kBandBreak =
    R"(    </TABLE></TD><tr><td valign=top class="black"><BR><BR><BR><BR>&nbsp;</td></tr><tr><TD class="black" valign=top><TABLE width=60pt valign=top>)";
constexpr std::string_view kClosingLine = "</TD></TR></table></td></tr></table>";

constexpr int kMeasuresPerColumn = 4;
constexpr int kMeasuresPerBand = 40;

// The page names no character set, so a browser guesses one from its bytes. Detectors take
// ASCII and the double-byte characters of JIS X 0208 (lead bytes 81-84, 88-9F, E0-EA) for
// Shift_JIS; half-width katakana and the NEC and IBM extensions of CP932 tip Chromium's
// guess to windows-1252. Those go into the page as references, which read the same under
// any encoding.
bool isJisX0208(std::string_view bytes)
{
    if (bytes.size() != 2)
        return false;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    return (lead >= 0x81 && lead <= 0x84) || (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
}

std::string characterReference(char32_t codePoint)
{
    std::array<char, 16> reference{};
    std::snprintf(reference.data(), reference.size(), "&#x%X;", static_cast<unsigned>(codePoint));
    return std::string(reference.data());
}

// A text as it goes into the page: markup characters escaped, so that a chart from someone
// else cannot put markup or script into the page; JIS X 0208 characters as CP932 bytes and
// every other character beyond ASCII as a reference.
std::string pageText(std::string_view utf8)
{
    std::string escaped;
    escaped.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        // Line ends inside a text would break the page's lines; a browser reads these alike.
        case '\r': escaped += "&#xD;"; break;
        case '\n': escaped += "&#xA;"; break;
        default: escaped += c;
        }
    }
    return cp932::encode(escaped, characterReference, isJisX0208);
}

// Appends lines, each followed by CR LF.
class PageBuilder {
public:
    explicit PageBuilder(std::size_t expectedSize) { page_.reserve(expectedSize); }

    template <class... Pieces>
    void line(const Pieces&... pieces)
    {
        (page_.append(pieces), ...);
        page_.append(kLineEnd);
    }

    std::string take() { return std::move(page_); }

private:
    std::string page_;
};

std::string_view stepCells(StepValue value)
{
    return value >= 0 && value <= 4 ? RowCellTable[static_cast<std::size_t>(value)] : RowCellTable[0];
}

int measuresDrawn(int maxMeasure) { return std::clamp(maxMeasure, 0, kMeasureCount); }

}  // namespace

Version programVersion()
{
    return {kVersionMajor, kVersionMinor, kVersionRevision};
}

int htmlPageLineCount(int measures)
{
    return 18 + 17 * measures + 2 * (measures / kMeasuresPerColumn) + (measures % kMeasuresPerColumn != 0 ? 1 : 0);
}

std::string renderHtmlPage(const Chart& chart, const ChartTexts& texts, Version version)
{
    const std::string song = pageText(texts.song);
    const std::string character = pageText(texts.character);
    const std::string part = pageText(texts.part);
    const std::string spacerRow = "<TR>" + std::string(RowCellTable[kSpacerCell]) + "</TR>";
    const int measures = measuresDrawn(chart.MaxMeasure);

    PageBuilder page(4096 + static_cast<std::size_t>(measures) * 1200);
    for (const std::string_view line : kHeadStart)
        page.line(line);
    page.line("--></STYLE><TITLE>", song, " / ", character, " / ", part, "</TITLE></HEAD>");
    page.line(kBodyStart);
    page.line("");

    // 曲： キャラ： パート： in CP932.
    page.line("\x8B\xC8\x81\x46", song, "<BR>\x83\x4C\x83\x83\x83\x89\x81\x46", character, "<BR>\x83\x70\x81\x5B\x83\x67\x81\x46", part,
              "<BR><BR>");
    page.line(kTableStart);

    for (int measure = 0; measure < measures; ++measure) {
        page.line(spacerRow);
        const std::string_view frame = RowCellTable[kMeasureFrameCell];
        page.line("<TR>", frame, stepCells(chart.NoteGrid.at(measure, 0)), frame, "</TR>");
        for (int step = 1; step < kStepsPerMeasure; ++step)
            page.line("<TR>", stepCells(chart.NoteGrid.at(measure, step)), "</TR>");
        if (measure % kMeasuresPerColumn == kMeasuresPerColumn - 1) {
            page.line(spacerRow);
            page.line(measure % kMeasuresPerBand == kMeasuresPerBand - 1 ? kBandBreak : kColumnBreak);
        }
    }
    if (measures % kMeasuresPerColumn != 0)
        page.line(spacerRow);

    page.line(kClosingLine);
    page.line("<BR>Made with QuorltoHTML Ver", std::to_string(version.major), ".", std::to_string(version.minor),
              std::to_string(version.revision), "(c) the QuorltoHTML contributors");
    return page.take();
}

Status WriteHtmlPage(const std::filesystem::path& path, const Chart& chart, const ChartTexts& texts)
{
    return writeWholeFile(path, renderHtmlPage(chart, texts));
}

}  // namespace quorl
