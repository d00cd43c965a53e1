#pragma once

#include <filesystem>

#include "base/FileIo.h"
#include "base/Result.h"
#include "chart/Chart.h"
#include "chart/ChartFileErrors.h"
#include "chart/ChartText.h"

namespace quorl {

// Writes `chart` and `texts` as a chart text file at `path`, as writeWholeFile writes.
// Nothing is written when a text cannot go into the file.
[[nodiscard]] Result<Written, ChartFileError> WriteChartFile(const std::filesystem::path& path, const Chart& chart,
                                                             const ChartTexts& texts);

// Reads the chart text file at `path` into `chart` and gives back its texts, with the hint
// about their bytes (readChartText). The whole file is read and checked first: a file that
// cannot be read or is refused leaves `chart` as it was, and the error says why (for a
// refused file, on which line).
[[nodiscard]] Result<TextsRead, ChartFileError> ReadChartFile(const std::filesystem::path& path, Chart& chart);

}  // namespace quorl
