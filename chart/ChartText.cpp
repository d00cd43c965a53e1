#include "ChartText.h"

#include <algorithm>
#include <charconv>

#include "Cp932.h"

namespace quorl {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kHeaderLines = 4;

Error lineError(std::size_t lineIndex, const std::string& what)
{
    return Error{"line " + std::to_string(lineIndex + 1) + ": " + what};
}

// Splits at CR LF, LF or CR. A last line without a line end counts; empty lines at the
// very end of the file are dropped.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

Result<std::string> decodeLine(std::string_view line, std::size_t lineIndex)
{
    std::optional<std::string> text = cp932::decode(line);
    if (!text)
        return lineError(lineIndex, "this line holds bytes that are not Shift_JIS (code page 932) text");
    return std::move(*text);
}

Result<std::int16_t> parseCount(std::string_view bytes, std::size_t lineIndex)
{
    Result<std::string> text = decodeLine(bytes, lineIndex);
    if (!text)
        return text.error();
    const std::string_view line = text.value();
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t last = line.find_last_not_of(' ');
    const std::string_view number =
        first == std::string_view::npos ? std::string_view{} : line.substr(first, last - first + 1);
    const bool wellFormed = !number.empty() && (number.front() == '-' || (number.front() >= '0' && number.front() <= '9'));
    long long value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (!wellFormed || ec == std::errc::invalid_argument || end != number.data() + number.size())
        return lineError(lineIndex, "the measure count must be a whole number, this line holds \"" + std::string(line) + "\"");
    if (ec == std::errc::result_out_of_range || value < kLowestMeasureCount || value > kHighestMeasureCount)
        return lineError(lineIndex, "the measure count must lie between " + std::to_string(kLowestMeasureCount) + " and " +
                                        std::to_string(kHighestMeasureCount) + ", this line holds " + std::string(number));
    return static_cast<std::int16_t>(value);
}

Result<MeasureSteps> parseMeasure(std::string_view line, std::size_t lineIndex)
{
    Result<std::string> text = decodeLine(line, lineIndex);
    if (!text)
        return text.error();
    const std::string& decoded = text.value();
    // A digit is one byte, so any non-ASCII character among the first 16 shows up as a
    // non-digit before the 16th byte.
    for (int step = 0; step < kStepsPerMeasure; ++step) {
        if (static_cast<std::size_t>(step) >= decoded.size()) {
            return lineError(lineIndex, "a measure line needs 16 digits, this one has " +
                                            std::to_string(cp932::characterCount(decoded)) + " characters");
        }
        const char c = decoded[static_cast<std::size_t>(step)];
        if (c < '0' || c > '9') {
            const std::size_t characterStart = static_cast<std::size_t>(step);
            std::size_t characterEnd = characterStart + 1;
            while (characterEnd < decoded.size() && (static_cast<unsigned char>(decoded[characterEnd]) & 0xC0) == 0x80)
                ++characterEnd;
            return lineError(lineIndex, "a measure line must begin with 16 digits 0 to 9, character " + std::to_string(step + 1) +
                                            " is \"" + decoded.substr(characterStart, characterEnd - characterStart) + "\"");
        }
    }
    MeasureSteps steps{};
    for (int step = 0; step < kStepsPerMeasure; ++step)
        steps[static_cast<std::size_t>(step)] = static_cast<StepValue>(decoded[static_cast<std::size_t>(step)] - '0');
    return steps;
}

struct TextField {
    const char* name;
    const std::string* text;
};

Result<std::string> encodeField(const TextField& field)
{
    if (field.text->find_first_of("\r\n") != std::string::npos)
        return Error{std::string("the ") + field.name + " holds a line end, which a chart file cannot hold"};
    cp932::Unencodable failure{};
    std::optional<std::string> bytes = cp932::encode(*field.text, &failure);
    if (!bytes) {
        return Error{std::string("the ") + field.name + " holds the character " + cp932::describeCharacter(failure.codePoint) +
                     ", which a Shift_JIS chart file cannot hold"};
    }
    return std::move(*bytes);
}

std::string countLine(std::int16_t maxMeasure)
{
    // One blank before a number of 0 or more (a minus sign takes its place), one after.
    return (maxMeasure >= 0 ? " " : "") + std::to_string(maxMeasure) + " ";
}

}  // namespace

Result<ChartFileContent> parseChartText(std::string_view bytes)
{
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.size() < kHeaderLines) {
        return Error{"a chart file needs at least 4 lines (song, character, part and measure count), this one has " +
                     std::to_string(lines.size())};
    }
    const std::size_t measureLines = lines.size() - kHeaderLines;
    if (measureLines > static_cast<std::size_t>(kMaxMeasureLines)) {
        return lineError(kHeaderLines + kMaxMeasureLines, "a chart holds at most " + std::to_string(kMaxMeasureLines) +
                                                             " measures, this file has " + std::to_string(measureLines) +
                                                             " measure lines");
    }

    ChartFileContent content;
    std::string* const texts[] = {&content.texts.song, &content.texts.character, &content.texts.part};
    for (std::size_t i = 0; i < 3; ++i) {
        Result<std::string> text = decodeLine(lines[i], i);
        if (!text)
            return text.error();
        *texts[i] = std::move(text).value();
    }
    Result<std::int16_t> count = parseCount(lines[3], 3);
    if (!count)
        return count.error();
    content.maxMeasure = count.value();

    content.measures.reserve(measureLines);
    for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
        Result<MeasureSteps> measure = parseMeasure(lines[i], i);
        if (!measure)
            return measure.error();
        content.measures.push_back(measure.value());
    }
    return content;
}

Result<std::string> formatChartText(const Chart& chart, const ChartTexts& texts)
{
    const TextField fields[] = {{"song title", &texts.song}, {"character", &texts.character}, {"part", &texts.part}};
    std::string out;
    for (const TextField& field : fields) {
        Result<std::string> bytes = encodeField(field);
        if (!bytes)
            return bytes.error();
        out += bytes.value();
        out += kLineEnd;
    }
    out += countLine(chart.MaxMeasure);
    out += kLineEnd;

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
    chart.QuorlInit();
    chart.MaxMeasure = content.maxMeasure;
    for (std::size_t measure = 0; measure < content.measures.size(); ++measure) {
        for (int step = 0; step < kStepsPerMeasure; ++step)
            chart.NoteGrid.set(static_cast<int>(measure), step, content.measures[measure][static_cast<std::size_t>(step)]);
    }
    chart.NowMeasure = 0;
}

}  // namespace quorl
