#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Chart.h"
#include "base/Result.h"
#include "chart/ChartFileErrors.h"

// The chart text file, on memory: lines 1 to 3 the song, character and part; line 4 the
// measure count between blanks; then one line of 16 digits per measure. CP932, CR LF.
namespace quorl {

using MeasureSteps = std::array<StepValue, kStepsPerMeasure>;

// Everything a chart text file holds, checked and decoded.
struct ChartFileContent {
    ChartTexts texts;
    std::int16_t maxMeasure = 0;
    std::vector<MeasureSteps> measures;  // from measure 0; as many as the file has lines

    bool operator==(const ChartFileContent&) const = default;
};

// What a reader took from a file: the chart it holds, and beside it a hint about the bytes
// its texts were read from, which is no part of the chart: they read as CP932 but are valid
// UTF-8 beyond ASCII too, as in a file saved as UTF-8 by mistake.
struct ChartRead {
    ChartFileContent content;
    bool textsLookLikeUtf8 = false;
};

// What Open shows: the texts for the boxes, and the same hint about their bytes.
struct TextsRead {
    ChartTexts texts;
    bool textsLookLikeUtf8 = false;
};

// Measure lines the reader takes: the size of the grid.
inline constexpr int kMaxMeasureLines = kMeasureCount;
// Line 4 must leave room for MaxMeasure + 1, which the window shows.
inline constexpr int kLowestMeasureCount = -32768;
inline constexpr int kHighestMeasureCount = 32766;

// Checks and decodes the bytes of a chart text file. Lines may end in CR LF, LF or CR, and
// empty lines at the very end are ignored. An error names the line and what is wrong.
[[nodiscard]] Result<ChartRead, ChartTextError> parseChartText(std::string_view bytes);

// The bytes of the chart text file for `chart` and `texts`: the count line carries
// MaxMeasure as it is, and measures 0 to min(MaxMeasure, 301) - 1 follow. Fails, naming
// the field and the character, when a text holds a line end or a character that CP932
// cannot hold.
[[nodiscard]] Result<std::string, ChartTextError> formatChartText(const Chart& chart, const ChartTexts& texts);

// Puts a read chart in place: clears the grid, sets MaxMeasure, fills the measures the file
// holds and moves the page to measure 0. CursorRow keeps its value.
void loadChart(Chart& chart, const ChartFileContent& content);

// Reads the bytes of a chart text file into `chart` and gives back its texts, with the hint
// about their bytes. The bytes are checked first: when they are refused, `chart` is left as
// it was.
[[nodiscard]] Result<TextsRead, ChartTextError> readChartText(std::string_view bytes, Chart& chart);

}  // namespace quorl
