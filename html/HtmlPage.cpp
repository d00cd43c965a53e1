#include "HtmlPage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "base/Cp932.h"
#include "base/FileIo.h"
#include "base/ProgramVersion.h"
#include "html/PageMarkup.h"

namespace quorl {
namespace {

using namespace page;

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

int measuresDrawn(int maxMeasure)
{
    return std::clamp(maxMeasure, 0, kMeasureCount);
}

}  // namespace

Version programVersion()
{
    return {kVersionMajor, kVersionMinor, kVersionRevision};
}

std::string renderHtmlPage(const Chart& chart, const ChartTexts& texts, Version version)
{
    const std::string song = pageText(texts.song);
    const std::string character = pageText(texts.character);
    const std::string part = pageText(texts.part);
    const int measures = measuresDrawn(chart.MaxMeasure);

    PageBuilder page(4096 + static_cast<std::size_t>(measures) * 1200);
    for (const std::string_view line : kHeadStart)
        page.line(line);
    page.line(kTitleStart, song, kTitleSeparator, character, kTitleSeparator, part, kTitleEnd);
    page.line(kBodyStart);
    page.line("");
    page.line(kSongLabel, song, kCharacterLabel, character, kPartLabel, part, kInfoEnd);
    page.line(kTableStart);

    for (int measure = 0; measure < measures; ++measure) {
        page.line(kSpacerRow);
        const std::string_view frame = RowCellTable[kMeasureFrameCell];
        page.line(kRowStart, frame, stepCells(chart.NoteGrid.at(measure, 0)), frame, kRowEnd);
        for (int step = 1; step < kStepsPerMeasure; ++step)
            page.line(kRowStart, stepCells(chart.NoteGrid.at(measure, step)), kRowEnd);
        if (measure % kMeasuresPerColumn == kMeasuresPerColumn - 1) {
            page.line(kSpacerRow);
            page.line(measure % kMeasuresPerBand == kMeasuresPerBand - 1 ? kBandBreak : kColumnBreak);
        }
    }
    if (measures % kMeasuresPerColumn != 0)
        page.line(kSpacerRow);

    page.line(kClosingLine);
    page.line(kFooterStart, std::to_string(version.major), ".", std::to_string(version.minor), std::to_string(version.revision),
              kFooterHolder);
    return page.take();
}

Result<Written, FileError> WriteHtmlPage(const std::filesystem::path& path, const Chart& chart, const ChartTexts& texts)
{
    return writeWholeFile(path, renderHtmlPage(chart, texts));
}

}  // namespace quorl
