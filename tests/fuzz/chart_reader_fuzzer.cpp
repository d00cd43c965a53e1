// Feeds arbitrary bytes to the chart reader, on top of a chart with known content. Either the
// bytes are refused and the chart is exactly as it was, or they are taken, and the chart
// written back and read again is the same chart.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chart/ChartText.h"

namespace {

using namespace quorl;

Chart knownChart()
{
    Chart chart;
    chart.MaxMeasure = 6;
    chart.NowMeasure = 4;
    chart.CursorRow = 17;
    for (int measure = 0; measure < kMeasureCount; measure += 7)
        chart.NoteGrid.set(measure, measure % kStepsPerMeasure, static_cast<StepValue>(measure % 10));
    return chart;
}

// The chart as a file holds it: texts, count, and the measures that are written.
bool sameWrittenChart(const Chart& a, const Chart& b)
{
    if (a.MaxMeasure != b.MaxMeasure || a.NowMeasure != b.NowMeasure || a.CursorRow != b.CursorRow)
        return false;
    for (int measure = 0; measure < a.MaxMeasure && measure < kMeasureCount; ++measure)
        for (int step = 0; step < kStepsPerMeasure; ++step)
            if (a.NoteGrid.at(measure, step) != b.NoteGrid.at(measure, step))
                return false;
    return true;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Chart before = knownChart();
    Chart chart = before;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Result<TextsRead, ChartTextError> read = readChartText(bytes, chart);
    if (!read) {
        check(chart == before);
        // A refusal on a line the file has.
        const Place place = read.error().place;
        check(place.line >= 0 && static_cast<std::size_t>(place.line) <= size + 1);
        check(place.step >= 0 && place.step <= kStepsPerMeasure);
        return 0;
    }
    check(chart.NowMeasure == 0);
    check(chart.CursorRow == before.CursorRow);

    const Result<std::string, ChartTextError> written = formatChartText(chart, read.value().texts);
    check(static_cast<bool>(written));  // what was read can always be written back
    Chart again = before;
    const Result<TextsRead, ChartTextError> readAgain = readChartText(written.value(), again);
    check(static_cast<bool>(readAgain));
    check(readAgain.value().texts == read.value().texts);
    check(sameWrittenChart(again, chart));
    return 0;
}
