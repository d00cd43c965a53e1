// Save, Open and HTML export of a full 301-measure chart, each against plain file calls that
// write or read the same number of bytes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SideBySide.h"
#include "chart/ChartFile.h"
#include "html/HtmlPage.h"

namespace {

using namespace quorl;

// The factor 7 shifts the pattern by two from one measure to the next: measure 0 starts at value
// 0, measure 1 at 2 and measure 2 at 4.
Chart fullChart()
{
    Chart chart;
    chart.MaxMeasure = kMeasureCount;
    for (int measure = 0; measure < kMeasureCount; ++measure)
        for (int step = 0; step < kStepsPerMeasure; ++step)
            chart.NoteGrid.set(measure, step, static_cast<StepValue>((measure * 7 + step) % 5));
    return chart;
}

// The baseline for writing: it truncates and overwrites the file in place, with one write call for
// all the bytes.
void plainWrite(const std::filesystem::path& path, const std::string& bytes, bool sync)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A short write counts as a failure as well, since its time would be for fewer bytes than the
    // command writes.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    if (sync && ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
}

// The caller gives the size, so the file must hold at least that many bytes; a shorter read
// aborts.
void plainRead(const std::filesystem::path& path, std::size_t size)
{
    std::string buffer(size, '\0');
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || ::read(fd, buffer.data(), size) != static_cast<ssize_t>(size))
        std::abort();
    ::close(fd);
}

// Ends the run on a failed command, so that no median includes the time of one that stopped early.
void mustSucceed(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

int main(int argc, char** argv)
{
    // The folder decides which disk is measured; without an argument it is the system's temporary
    // one.
    const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
    const int rounds = 200;
    const Chart chart = fullChart();
    const ChartTexts texts{"曲名 Song", "キャラクター", "パート"};
    // Built once, outside the timing, to give the plain calls the same number of bytes as the
    // commands.
    const std::string chartBytes = formatChartText(chart, texts).value();
    const std::string pageBytes = renderHtmlPage(chart, texts);
    const auto chartPath = folder / "quorl-bench-chart.txt";
    const auto plainPath = folder / "quorl-bench-plain.bin";
    const auto pagePath = folder / "quorl-bench-page.html";
    std::printf("full chart: %zu bytes of chart file, %zu bytes of page; folder %s\n", chartBytes.size(), pageBytes.size(), folder.c_str());

    // Saving flushes the file to disk before it replaces the old one; the plain write is
    // shown both without and with that flush.
    bench::sideBySide(
        "Save (WriteChartFile)", [&] { mustSucceed(bool(WriteChartFile(chartPath, chart, texts))); }, "plain write",
        [&] { plainWrite(plainPath, chartBytes, false); }, rounds, 2.0);
    bench::sideBySide(
        "Save (WriteChartFile)", [&] { mustSucceed(bool(WriteChartFile(chartPath, chart, texts))); }, "plain write + fsync",
        [&] { plainWrite(plainPath, chartBytes, true); }, rounds, 2.0);
    // The saves above leave the chart file behind, and both the command and the plain read need
    // it, so this step has to follow them.
    Chart read;
    bench::sideBySide(
        "Open (ReadChartFile)", [&] { mustSucceed(bool(ReadChartFile(chartPath, read))); }, "plain read",
        [&] { plainRead(chartPath, chartBytes.size()); }, rounds, 2.0);
    bench::sideBySide(
        "HTML (WriteHtmlPage)", [&] { mustSucceed(bool(WriteHtmlPage(pagePath, chart, texts))); }, "plain write",
        [&] { plainWrite(plainPath, pageBytes, false); }, rounds, 2.0);
    bench::sideBySide(
        "HTML (WriteHtmlPage)", [&] { mustSucceed(bool(WriteHtmlPage(pagePath, chart, texts))); }, "plain write + fsync",
        [&] { plainWrite(plainPath, pageBytes, true); }, rounds, 2.0);

    // Reached only when every round succeeded; an abort leaves the files in the folder.
    for (const auto& path : {chartPath, plainPath, pagePath})
        std::filesystem::remove(path);
    // A missed target shows only in the printed line and does not change the exit code.
    return 0;
}
