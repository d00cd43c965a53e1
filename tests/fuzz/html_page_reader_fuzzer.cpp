// Any bytes into the page reader: refused, or read into a chart that is whole (at most 301
// measures, steps 0 to 4) and that its own page reads back into unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "html/HtmlPage.h"
#include "html/HtmlPageReader.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace quorl;
    const Result<ChartRead, PageError> read = parseHtmlPage(std::string_view(reinterpret_cast<const char*>(bytes), size));
    if (!read)
        return 0;
    const ChartFileContent& content = read.value().content;
    check(content.measures.size() <= static_cast<std::size_t>(kMeasureCount));
    check(content.maxMeasure == static_cast<int>(content.measures.size()));
    for (const MeasureSteps& steps : content.measures)
        for (const StepValue value : steps)
            check(value >= 0 && value <= 4);

    Chart chart;
    loadChart(chart, content);
    const Result<ChartRead, PageError> again = parseHtmlPage(renderHtmlPage(chart, content.texts));
    check(static_cast<bool>(again) && again.value().content == content);
    return 0;
}
