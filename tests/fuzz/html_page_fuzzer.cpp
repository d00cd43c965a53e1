// Arbitrary charts and texts into the page writer: the page has the lines its measure count
// calls for, no text puts markup into it, the texts' bytes are ones browsers read as
// Shift_JIS, and the page reads back into the chart it draws.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Cp932.h"
#include "base/Utf8.h"
#include "html/HtmlPage.h"
#include "html/HtmlPageReader.h"
#include "support/PageLines.h"

namespace {

using namespace quorl;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::vector<std::string> lines(const std::string& page)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end = page.find("\r\n"); end != std::string::npos; end = page.find("\r\n", start)) {
        result.push_back(page.substr(start, end - start));
        check(result.back().find_first_of("\r\n") == std::string::npos);  // no line end but CR LF
        start = end + 2;
    }
    check(start == page.size());  // every line, the last one too, ends with CR LF
    return result;
}

// A text of any code points, valid UTF-8 or (now and then) not, which `valid` tells.
std::string anyText(FuzzedDataProvider& data, bool& valid)
{
    valid = true;
    std::string text;
    const int length = data.ConsumeIntegralInRange(0, 24);
    for (int i = 0; i < length; ++i) {
        const auto kind = data.ConsumeIntegralInRange(0, 9);
        if (kind == 0) {
            const auto byte = data.ConsumeIntegral<std::uint8_t>();  // a stray byte
            text += static_cast<char>(byte);
            valid = valid && byte < 0x80;
            continue;
        }
        char32_t c = kind < 4 ? data.ConsumeIntegralInRange<char32_t>(0x20, 0x7E) : data.ConsumeIntegralInRange<char32_t>(0x80, 0x10FFFF);
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        text += utf8::encode(c);
    }
    return text;
}

std::size_t countOf(const std::string& line, char c)
{
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), c));
}

// Every ampersand begins one of the references the writer makes.
bool ampersandsAreReferences(const std::string& line)
{
    for (std::size_t at = line.find('&'); at != std::string::npos; at = line.find('&', at + 1)) {
        const std::string rest = line.substr(at);
        if (rest.rfind("&amp;", 0) == 0 || rest.rfind("&lt;", 0) == 0 || rest.rfind("&gt;", 0) == 0 || rest.rfind("&quot;", 0) == 0)
            continue;
        if (rest.rfind("&#x", 0) != 0)
            return false;
        const std::size_t end = rest.find(';');
        if (end == std::string::npos || end == 3 || end > 9 || rest.find_first_not_of("0123456789ABCDEF", 3) != end)
            return false;
    }
    return true;
}

// Every byte is ASCII or part of a double-byte JIS X 0208 character, the bytes that browsers
// take for Shift_JIS when a page names no character set.
bool onlyAsciiAndJisX0208(const std::string& line)
{
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const bool jisLead = (lead >= 0x81 && lead <= 0x84) || (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
        if (!jisLead || i + 1 >= line.size())
            return false;
        const auto trail = static_cast<unsigned char>(line[i + 1]);
        if (trail < 0x40 || trail > 0xFC || trail == 0x7F)
            return false;
        i += 2;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    Chart chart;
    chart.MaxMeasure = data.ConsumeIntegral<std::int16_t>();
    bool valid[3];
    const ChartTexts texts{anyText(data, valid[0]), anyText(data, valid[1]), anyText(data, valid[2])};
    while (data.remaining_bytes() >= 6) {
        const int measure = data.ConsumeIntegralInRange(0, kMeasureCount - 1);
        const int step = data.ConsumeIntegralInRange(0, kStepsPerMeasure - 1);
        chart.NoteGrid.set(measure, step, data.ConsumeIntegral<StepValue>());
    }

    const std::string pageBytes = renderHtmlPage(chart, texts);
    const std::vector<std::string> page = lines(pageBytes);
    static const std::vector<std::string> empty = lines(renderHtmlPage(Chart{}, {}));

    check(static_cast<int>(page.size()) == test_support::pageLineCount(std::clamp<int>(chart.MaxMeasure, 0, kMeasureCount)));
    // The title and the info block carry the texts: markup characters there are the
    // writer's own, as many as with empty texts. CP932 never uses these bytes inside a
    // double-byte character, so counting bytes counts characters.
    for (const std::size_t line : {std::size_t{11}, std::size_t{14}}) {
        for (const char c : {'<', '>', '"'})
            check(countOf(page[line], c) == countOf(empty[line], c));
        check(ampersandsAreReferences(page[line]));
        check(onlyAsciiAndJisX0208(page[line]));
    }

    // The page reads back into the chart it draws: every measure, every step (values without
    // a row of their own as empty steps), and every text that was valid UTF-8.
    const Result<ChartRead, PageError> read = parseHtmlPage(pageBytes);
    check(static_cast<bool>(read));
    const ChartFileContent& content = read.value().content;
    const int measures = std::clamp<int>(chart.MaxMeasure, 0, kMeasureCount);
    check(content.maxMeasure == measures && content.measures.size() == static_cast<std::size_t>(measures));
    for (int measure = 0; measure < measures; ++measure) {
        for (int step = 0; step < kStepsPerMeasure; ++step) {
            const StepValue drawn = chart.NoteGrid.at(measure, step);
            check(content.measures[static_cast<std::size_t>(measure)][static_cast<std::size_t>(step)] ==
                  (drawn >= 0 && drawn <= 4 ? drawn : 0));
        }
    }
    const std::string* const written[] = {&texts.song, &texts.character, &texts.part};
    const std::string* const readBack[] = {&content.texts.song, &content.texts.character, &content.texts.part};
    for (int i = 0; i < 3; ++i)
        check(!valid[i] || *written[i] == *readBack[i]);
    return 0;
}
