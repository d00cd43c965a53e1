/*
 * Joins the chart text format to whole-file input and output, handing on the error of whichever
 * side fails.
 */
#include "ChartFile.h"

#include "base/FileIo.h"

namespace quorl {

Result<Written, ChartFileError> WriteChartFile(const std::filesystem::path& path, const Chart& chart, const ChartTexts& texts)
{
    // Formatting comes before any write, so a refused text leaves an existing file alone.
    Result<std::string, ChartTextError> bytes = formatChartText(chart, texts);
    if (!bytes)
        return bytes.error();
    return writeWholeFile(path, bytes.value());
}

Result<TextsRead, ChartFileError> ReadChartFile(const std::filesystem::path& path, Chart& chart)
{
    Result<std::string, FileError> bytes = readWholeFile(path);
    if (!bytes)
        return bytes.error();
    return readChartText(bytes.value(), chart);
}

}  // namespace quorl
