#include "ChartFile.h"

#include "base/FileIo.h"

namespace quorl {

Result<Written> WriteChartFile(const std::filesystem::path& path, const Chart& chart, const ChartTexts& texts)
{
    Result<std::string> bytes = formatChartText(chart, texts);
    if (!bytes)
        return bytes.error();
    return writeWholeFile(path, bytes.value());
}

Result<TextsRead> ReadChartFile(const std::filesystem::path& path, Chart& chart)
{
    Result<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return bytes.error();
    return readChartText(bytes.value(), chart);
}

}  // namespace quorl
