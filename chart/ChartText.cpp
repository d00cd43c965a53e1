/*
 * Turns the bytes of a chart text file into a chart and back. Reading has two stages:
 * parseChartText decodes everything into a separate ChartFileContent, stopping at the first error,
 * and only then does loadChart touch the chart. Writing builds one string and encodes the texts
 * first, since they are the part that can be refused. The count line and the number of measure
 * lines are not compared, so a file may announce more measures than it holds, and the others load
 * as empty.
 */
#include "ChartText.h"

#include <algorithm>
#include <charconv>

#include "base/Cp932.h"
#include "base/Utf8.h"
#include "chart/TextLines.h"

namespace quorl {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kHeaderLines = 4;

Result<std::int16_t, ChartTextError> parseCount(std::string_view bytes, std::size_t lineIndex)
{
    Result<std::string, TextLineError> text = decodeLine(bytes, lineIndex);
    if (!text)
        return text.error();
    const std::string_view line = text.value();
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t last = line.find_last_not_of(' ');
    // For " 12 " first is 1 and last is 2, which leaves "12". A line of blanks alone leaves an
    // empty number, refused below as not a number.
    const std::string_view number = first == std::string_view::npos ? std::string_view{} : line.substr(first, last - first + 1);
    const bool wellFormed = !number.empty() && (number.front() == '-' || (number.front() >= '0' && number.front() <= '9'));
    long long value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (!wellFormed || ec == std::errc::invalid_argument || end != number.data() + number.size())
        return ChartTextError{errors::CountNotANumber{std::string(line)}, lineAt(lineIndex)};
    // On overflow from_chars leaves `value` at 0, which would pass the range check, so `ec` is
    // tested as well. Twenty nines in a row thus count as out of range, not as no number, because
    // `end` still lies behind the last digit.
    if (ec == std::errc::result_out_of_range || value < kLowestMeasureCount || value > kHighestMeasureCount)
        return ChartTextError{errors::CountOutOfRange{std::string(number), kLowestMeasureCount, kHighestMeasureCount}, lineAt(lineIndex)};
    return static_cast<std::int16_t>(value);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Why the decoded measure line at `lineIndex` is refused (it is not 16 digits and then text).
ChartTextError measureLineError(std::string_view line, std::string_view decoded, std::size_t lineIndex)
{
    // All characters before `step` have proved to be one-byte digits, so `step` is a byte offset
    // and a character index at once. In "0010a" the loop stops at step 4 and reports character 5.
    for (std::size_t step = 0; step < kStepsPerMeasure; ++step) {
        if (step >= decoded.size())
            return {errors::MeasureLineTooShort{static_cast<int>(utf8::characterCount(decoded))}, lineAt(lineIndex)};
        if (!isDigit(decoded[step])) {
            // A digit is one byte, so the first non-digit starts at byte `step`.
            const Place place{.line = lineAt(lineIndex).line, .step = static_cast<int>(step + 1)};
            // Takes the whole character that starts here, so the error can show a multi-byte one
            // in full.
            return {errors::MeasureLineNotDigits{utf8::encode(utf8::decodeFirst(decoded.substr(step)).codePoint)}, place};
        }
    }
    return notShiftJisError(line, lineIndex);
}

// The steps of a measure line: 16 digits, then anything that is valid text.
Result<MeasureSteps, ChartTextError> parseMeasure(std::string_view line, std::size_t lineIndex)
{
    MeasureSteps steps{};
    // The size test must come first: it keeps begin() + 16 inside a short line.
    const bool sixteenDigits = line.size() >= steps.size() && std::all_of(line.begin(), line.begin() + kStepsPerMeasure, isDigit);
    const std::string_view rest = sixteenDigits ? line.substr(kStepsPerMeasure) : line;
    // Text after the digits is dropped, yet it must still decode. The ASCII test spares ordinary
    // lines the decoding.
    if (!sixteenDigits || (!utf8::isAscii(rest) && !cp932::decode(rest))) {
        // Say what is wrong in terms of the characters the user sees.
        const std::optional<std::string> decoded = cp932::decode(line);
        if (!decoded)
            return notShiftJisError(line, lineIndex);
        return measureLineError(line, *decoded, lineIndex);
    }
    for (std::size_t step = 0; step < steps.size(); ++step)
        steps[step] = static_cast<StepValue>(line[step] - '0');
    return steps;
}

Result<std::string, ChartTextError> encodeField(TextField field, const std::string& text)
{
    // A line end inside a text would split it in two on reading and push the count and the
    // measures down a line.
    if (text.find_first_of("\r\n") != std::string::npos)
        return errors::TextHoldsLineEnd{field};
    cp932::Unencodable failure{};
    std::optional<std::string> bytes = cp932::encode(text, &failure);
    if (!bytes)
        return errors::TextNotShiftJis{field, failure.codePoint};
    return std::move(*bytes);
}

// 8 becomes " 8 " and -3 becomes "-3 "; parseCount strips the blanks again.
std::string countLine(std::int16_t maxMeasure)
{
    // One blank before a number of 0 or more (a minus sign takes its place), one after.
    return (maxMeasure >= 0 ? " " : "") + std::to_string(maxMeasure) + " ";
}

}  // namespace

Result<ChartRead, ChartTextError> parseChartText(std::string_view bytes)
{
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.size() < kHeaderLines)
        return errors::TooFewLines{static_cast<int>(lines.size())};
    // Cannot wrap around, as fewer than four lines were refused above.
    const std::size_t measureLines = lines.size() - kHeaderLines;
    if (measureLines > static_cast<std::size_t>(kMaxMeasureLines))
        return ChartTextError{errors::TooManyMeasureLines{static_cast<int>(measureLines), kMaxMeasureLines},
                              lineAt(kHeaderLines + kMaxMeasureLines)};

    ChartRead read;
    ChartFileContent& content = read.content;
    // In the order of the file's first three lines, so `i` picks both the line and its
    // destination.
    std::string* const texts[] = {&content.texts.song, &content.texts.character, &content.texts.part};
    for (std::size_t i = 0; i < 3; ++i) {
        Result<std::string, TextLineError> text = decodeLine(lines[i], i);
        if (!text)
            return text.error();
        *texts[i] = std::move(text).value();
        read.textsLookLikeUtf8 = read.textsLookLikeUtf8 || looksLikeUtf8(lines[i]);
    }
    Result<std::int16_t, ChartTextError> count = parseCount(lines[3], 3);
    if (!count)
        return count.error();
    content.maxMeasure = count.value();

    content.measures.reserve(measureLines);
    for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
        Result<MeasureSteps, ChartTextError> measure = parseMeasure(lines[i], i);
        if (!measure)
            return measure.error();
        content.measures.push_back(measure.value());
    }
    return read;
}

Result<std::string, ChartTextError> formatChartText(const Chart& chart, const ChartTexts& texts)
{
    const std::pair<TextField, const std::string*> fields[] = {
        {TextField::Song, &texts.song}, {TextField::Character, &texts.character}, {TextField::Part, &texts.part}};
    std::string out;
    for (const auto& [field, text] : fields) {
        Result<std::string, ChartTextError> bytes = encodeField(field, *text);
        if (!bytes)
            return bytes.error();
        out += bytes.value();
        out += kLineEnd;
    }
    out += countLine(chart.MaxMeasure);
    out += kLineEnd;

    // Only the measure lines are clamped, not the count line above them: a MaxMeasure of 400 is
    // written as 400 with 301 lines after it, and -3 with none.
    const int measures = std::clamp<int>(chart.MaxMeasure, 0, kMeasureCount);
    out.reserve(out.size() + static_cast<std::size_t>(measures) * (kStepsPerMeasure + kLineEnd.size()));
    for (int measure = 0; measure < measures; ++measure) {
        for (int step = 0; step < kStepsPerMeasure; ++step) {
            const StepValue value = chart.NoteGrid.at(measure, step);
            if (value >= 0 && value <= 9)
                out += static_cast<char>('0' + value);
            else
                out += std::to_string(value);
        }
        out += kLineEnd;
    }
    return out;
}

void loadChart(Chart& chart, const ChartFileContent& content)
{
    // The file may hold fewer measures than the chart did before, and without this the old steps
    // would remain behind the new ones.
    chart.QuorlInit();
    chart.MaxMeasure = content.maxMeasure;
    const int measures = std::min<int>(static_cast<int>(content.measures.size()), kMeasureCount);
    for (int step = 0; step < kStepsPerMeasure; ++step) {  // the grid's own order, step by step
        for (int measure = 0; measure < measures; ++measure)
            chart.NoteGrid.set(measure, step, content.measures[static_cast<std::size_t>(measure)][static_cast<std::size_t>(step)]);
    }
    chart.NowMeasure = 0;
}

Result<TextsRead, ChartTextError> readChartText(std::string_view bytes, Chart& chart)
{
    Result<ChartRead, ChartTextError> read = parseChartText(bytes);
    if (!read)
        return read.error();
    // The bytes have passed every check by now, and loadChart reports no errors, so the chart is
    // not left half filled by a refusal.
    ChartRead& taken = read.value();
    loadChart(chart, taken.content);
    return TextsRead{std::move(taken.content.texts), taken.textsLookLikeUtf8};
}

}  // namespace quorl
