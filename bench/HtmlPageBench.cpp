// The HTML page of a full chart (301 measures, every step set, Japanese texts): writing it,
// and reading the chart back from it.
#include <benchmark/benchmark.h>

#include "html/HtmlPage.h"
#include "html/HtmlPageReader.h"

namespace quorl {
namespace {

// The sum modulo 5 runs through 0 to 4, so neighbouring steps differ and each measure starts one
// value further on than the last.
Chart fullChart()
{
    Chart chart;
    chart.MaxMeasure = kMeasureCount;
    for (int measure = 0; measure < kMeasureCount; ++measure)
        for (int step = 0; step < kStepsPerMeasure; ++step)
            chart.NoteGrid.set(measure, step, static_cast<StepValue>((measure + step) % 5));
    return chart;
}

void RenderFullPage(benchmark::State& state)
{
    const Chart chart = fullChart();
    const ChartTexts texts{"曲名 <Song> ♪", "キャラクター", "パート 🎵"};
    // Declared outside the loop because the size of the last page is needed for the figures after
    // it.
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = renderHtmlPage(chart, texts);
        bytes = page.size();
        // Keeps the compiler from dropping a page that nothing else reads.
        benchmark::DoNotOptimize(page.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(RenderFullPage);

void ReadFullPage(benchmark::State& state)
{
    // Rendered before the loop, so that only the parsing is timed.
    const std::string page = renderHtmlPage(fullChart(), {"曲名 <Song> ♪", "髙橋 ｷｬﾗ", "パート 🎵"});
    for (auto _ : state) {
        const Result<ChartRead, PageError> read = parseHtmlPage(page);
        if (!read)
            state.SkipWithError("the page could not be read back");
        benchmark::DoNotOptimize(read);
    }
    // Throughput counts the page's bytes once for each iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
    state.counters["page_bytes"] = static_cast<double>(page.size());
}
BENCHMARK(ReadFullPage);

}  // namespace
}  // namespace quorl

BENCHMARK_MAIN();
