/*
 * Reads a chart page back into texts and measures by walking its lines in order and comparing them
 * with the same markup constants the page writer uses. After an encoding check of the whole input,
 * parse() finds the line with the texts, then expects the table, the closing line and the footer.
 * All steps share one position, next_, which moves forward as lines are accepted. The first
 * mismatch ends the reading with an error that names the place, so a caller gets a whole chart or
 * none.
 */
#include "HtmlPageReader.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/CharacterReferences.h"
#include "base/Cp932.h"
#include "base/Utf8.h"
#include "chart/TextLines.h"
#include "html/PageMarkup.h"

namespace quorl {
namespace {

using namespace page;

// The named references of a chart page's texts: those its writer uses, and &quot;.
constexpr NamedReference kPageReferences[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};

// What stood on `line`, for a message: the line itself when it is short and plain.
ShownLine shown(std::string_view line)
{
    if (line.empty())
        return {ShownLine::What::EmptyLine, {}};
    if (!utf8::isAscii(line))
        return {ShownLine::What::OtherText, {}};
    // Only ASCII gets this far, so cutting at a byte count cannot split a character. A line of 61
    // bytes is shown as its first 60 and three dots.
    constexpr std::size_t kLongest = 60;
    return {ShownLine::What::Text, std::string(line.substr(0, kLongest)) + (line.size() > kLongest ? "..." : "")};
}

// The step value a step row draws, or nothing when the line is none of the five rows (the
// first step of a measure carries the measure's frame cells on both sides).
std::optional<StepValue> stepRowValue(std::string_view line, bool firstStep)
{
    if (!line.starts_with(kRowStart) || !line.ends_with(kRowEnd))
        return std::nullopt;
    line = line.substr(kRowStart.size(), line.size() - kRowStart.size() - kRowEnd.size());
    if (firstStep) {
        const std::string_view frame = RowCellTable[kMeasureFrameCell];
        // The size test keeps a single frame cell from counting as both the left and the right
        // one, which would make the length below wrap around.
        if (!line.starts_with(frame) || !line.ends_with(frame) || line.size() < 2 * frame.size())
            return std::nullopt;
        line = line.substr(frame.size(), line.size() - 2 * frame.size());
    }
    // The whole remainder must equal a table entry, and that entry's index is the step value.
    for (std::size_t value = 0; value < kLaneCells; ++value) {
        if (line == RowCellTable[value])
            return static_cast<StepValue>(value);
    }
    return std::nullopt;
}

// The position stays on a line that does not match, so an error built from next_ points at the
// offending line.
class PageParser {
public:
    explicit PageParser(std::string_view bytes) : lines_(splitLines(bytes)) {}

    Result<ChartRead, PageError> parse()
    {
        // This runs over all lines first, so an undecodable byte anywhere, even after the footer,
        // is reported ahead of any mistake in the structure.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (!utf8::isAscii(lines_[i]) && !cp932::decode(lines_[i]))
                return notShiftJisError(lines_[i], i);
        }
        // Lines before this one are checked for their encoding only; their wording may differ from
        // what the writer produces.
        const auto info = std::find_if(lines_.begin(), lines_.end(), [](std::string_view l) { return l.starts_with(kSongLabel); });
        if (info == lines_.end())
            return errors::NotAChartPage{};
        next_ = static_cast<std::size_t>(info - lines_.begin());

        ChartRead read;
        ChartFileContent& content = read.content;
        if (Status<PageError> texts = infoBlock(read); !texts)
            return texts.error();
        if (!take(kTableStart))
            return expected(PageElement::TableStart);
        if (Status<PageError> steps = measures(content.measures); !steps)
            return steps.error();
        // The cast cannot overflow: measures() refuses to go beyond kMeasureCount.
        content.maxMeasure = static_cast<std::int16_t>(content.measures.size());
        if (!take(kClosingLine))
            return expected(PageElement::ClosingLine);
        // Only the start of the footer is compared, so a page showing another version number is
        // still accepted.
        if (next_ >= lines_.size() || !lines_[next_].starts_with(kFooterStart))
            return expected(PageElement::FooterLine);
        ++next_;
        if (next_ < lines_.size())
            return PageError{errors::NothingAfterFooter{shown(lines_[next_])}, lineAt(next_)};
        return read;
    }

private:
    // Past the end this gives an empty view, the same as for a blank line; atEnd() tells the two
    // apart.
    std::string_view current() const { return next_ < lines_.size() ? lines_[next_] : std::string_view{}; }
    bool atEnd() const { return next_ >= lines_.size(); }

    // Moves on only after an exact match, which lets the caller pass a mismatch straight to
    // expected().
    bool take(std::string_view line)
    {
        if (atEnd() || current() != line)
            return false;
        ++next_;
        return true;
    }

    // The current line is not `element` (of measure `measure`, step `step`, where it names one).
    PageError expected(PageElement element, std::size_t measure = 0, std::size_t step = 0) const
    {
        const MeasureStep at{static_cast<int>(measure), static_cast<int>(step)};
        return {errors::PageLineExpected{element, at, atEnd() ? ShownLine{} : shown(current())}, lineAt(next_)};
    }

    // 曲：song<BR>キャラ：character<BR>パート：part<BR><BR>
    Status<PageError> infoBlock(ChartRead& read)
    {
        // The line is consumed at once, so errors below use `index`, not next_.
        const std::size_t index = next_++;
        const std::string_view line = lines_[index].substr(kSongLabel.size());
        const std::size_t character = line.find(kCharacterLabel);
        const std::size_t part =
            character == std::string_view::npos ? character : line.find(kPartLabel, character + kCharacterLabel.size());
        // A missing character label has already made `part` npos, so one test covers both labels.
        // The last test keeps the end mark from overlapping the part label, so the length taken
        // below cannot wrap; when both sides are equal, the part is empty.
        if (part == std::string_view::npos || !line.ends_with(kInfoEnd) || part + kPartLabel.size() + kInfoEnd.size() > line.size())
            return PageError{errors::InfoBlockMalformed{}, lineAt(index)};
        const std::size_t partStart = part + kPartLabel.size();
        const std::string_view raw[] = {line.substr(0, character),
                                        line.substr(character + kCharacterLabel.size(), part - character - kCharacterLabel.size()),
                                        line.substr(partStart, line.size() - kInfoEnd.size() - partStart)};
        ChartTexts& texts = read.content.texts;
        std::string* const fields[] = {&texts.song, &texts.character, &texts.part};
        for (std::size_t i = 0; i < 3; ++i) {
            // Bytes are decoded before references, so a character that a reference stands for is
            // not itself taken for CP932 bytes. The UTF-8 test looks at the raw bytes, and one
            // suspicious text is enough to set the flag.
            Result<std::string, TextLineError> decoded = decodeLine(raw[i], index);
            if (!decoded)
                return decoded.error();
            *fields[i] = decodeCharacterReferences(decoded.value());
            read.textsLookLikeUtf8 = read.textsLookLikeUtf8 || looksLikeUtf8(raw[i]);
        }
        return Done{};
    }

    // The measures of the table, each a spacer row and 16 step rows; a spacer row and a column
    // break after every fourth (a band break after every fortieth); a spacer row closing a
    // last column that is not full. Stops before the closing line.
    Status<PageError> measures(std::vector<MeasureSteps>& measures)
    {
        for (;;) {
            const std::size_t number = measures.size() + 1;  // as people count measures
            const bool columnStart = measures.size() % kMeasuresPerColumn == 0;
            // A full column has already consumed its spacer and break, so after 0, 4 or 8 measures
            // the closing line follows directly.
            if (columnStart && current() == kClosingLine)
                return Done{};
            if (!take(kSpacerRow))
                return expected(columnStart ? PageElement::SpacerRowOrClosingLine : PageElement::SpacerRowOrColumnEnd, number);
            // With 6 measures, the column break came after the fourth; the spacer just taken
            // closes the half-full second column, and the table ends here.
            if (!columnStart && current() == kClosingLine)
                return Done{};
            // Tested only after both chances to finish, so a page with exactly kMeasureCount
            // measures passes and one more is refused. The place reported is the spacer row that
            // opens the extra measure.
            if (measures.size() == static_cast<std::size_t>(kMeasureCount))
                return PageError{errors::PageTooManyMeasures{kMeasureCount}, lineAt(next_ - 1)};

            MeasureSteps steps{};
            for (std::size_t step = 0; step < steps.size(); ++step) {
                const std::optional<StepValue> value = stepRowValue(current(), step == 0);
                if (!value)
                    return notAStepRow(step, number, columnStart);
                steps[step] = *value;
                ++next_;
            }
            measures.push_back(steps);

            // The size now includes the measure just added: 4 calls for a column break, 40 for a
            // band break.
            if (measures.size() % kMeasuresPerColumn == 0) {
                if (!take(kSpacerRow))
                    return expected(PageElement::ColumnEndSpacerRow, number);
                const bool bandEnds = measures.size() % kMeasuresPerBand == 0;
                if (!take(bandEnds ? kBandBreak : kColumnBreak))
                    return expected(bandEnds ? PageElement::BandBreak : PageElement::ColumnBreak, number);
            }
        }
    }

    // Why the current line is not step `step` (from 0) of measure `number`.
    PageError notAStepRow(std::size_t step, std::size_t number, bool columnStart) const
    {
        const Place here = lineAt(next_);
        const int measure = static_cast<int>(number);
        // As an index from 0, this is also the number of complete rows read. If the sixth row is
        // wrong, it is 5: a measure cut short reports 5 steps, while the other errors name step 6.
        const int steps = static_cast<int>(step);
        if (atEnd())
            return {errors::MeasureCutShort{measure, steps, true}, here};
        const std::string_view line = current();
        const bool endsAMeasure = line == kSpacerRow || line == kClosingLine || line == kColumnBreak || line == kBandBreak;
        // Must come before the row test, or a measure with too few rows could be reported as
        // having a bad row.
        if (step > 0 && endsAMeasure)
            return {errors::MeasureCutShort{measure, steps, false}, here};
        if (next_ + 1 == lines_.size() && step > 0)  // the file ends inside this line
            return {errors::MeasureEndsInsideStep{{measure, steps + 1}}, here};
        if (line.starts_with(kRowStart) && line.ends_with(kRowEnd) && !endsAMeasure)
            return {errors::NotAStepRow{{measure, steps + 1}}, here};
        // In a column already begun, the closing line could also have followed the spacer, so the
        // message offers both.
        if (step == 0)
            return expected(columnStart ? PageElement::FirstStepRow : PageElement::FirstStepRowOrClosingLine, number);
        return expected(PageElement::StepRow, number, step + 1);
    }

    // These are views, not copies: the bytes they refer to must outlive the parser.
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

}  // namespace

std::string decodeCharacterReferences(std::string_view text)
{
    return decodeReferences(text, kPageReferences);
}

Result<ChartRead, PageError> parseHtmlPage(std::string_view bytes)
{
    return PageParser(bytes).parse();
}

}  // namespace quorl
