#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorl {

// 0 is an empty step, 1 to 4 a note in that lane (counted from the left); a chart file can
// also bring 5 to 9, which are kept as they are.
using StepValue = std::int16_t;

inline constexpr int kMeasureCount = 301;  // measures in the grid, 0 to 300
inline constexpr int kStepsPerMeasure = 16;
inline constexpr int kPageMeasures = 2;
inline constexpr int kPageRows = kPageMeasures * kStepsPerMeasure;  // 32
// Pages start at even measures; this is the last start whose two measures lie in the grid.
inline constexpr int kLastPageStart = 298;
// Measures the start-up reset clears; measures past it keep what they hold.
inline constexpr int kStartupClearedMeasures = 201;

// The three free texts of a chart, as UTF-8.
struct ChartTexts {
    std::string song;
    std::string character;
    std::string part;

    bool operator==(const ChartTexts&) const = default;
};

// The fixed table of step values, measure by step. Stored step-major (all measures of
// step 0, then of step 1, ...). Reads outside the table give 0; writes outside it are
// ignored, so no caller can reach past the grid.
class StepGrid {
public:
    StepValue at(int measure, int step) const { return contains(measure, step) ? values_[index(measure, step)] : StepValue{0}; }
    void set(int measure, int step, StepValue value)
    {
        if (contains(measure, step))
            values_[index(measure, step)] = value;
    }

    // Sets every step of measures [first, first + count) to 0, clipped to the grid.
    void clearMeasures(int first, int count);

    static bool contains(int measure, int step) { return measure >= 0 && measure < kMeasureCount && step >= 0 && step < kStepsPerMeasure; }

    bool operator==(const StepGrid&) const = default;

private:
    static std::size_t index(int measure, int step) { return static_cast<std::size_t>(kMeasureCount * step + measure); }

    std::array<StepValue, kMeasureCount * kStepsPerMeasure> values_{};
};

// The one document and its editing state. Plain data: the editing rules (Editing.h) and the
// chart file's reader change the counters in place and keep their invariants (NowMeasure
// even and within 0 to kLastPageStart, CursorRow within 0 to 31); the operations below never
// reach outside the grid.
struct Chart {
    StepGrid NoteGrid;
    std::int16_t MaxMeasure = 2;  // measures 0 to MaxMeasure - 1 belong to the chart
    std::int16_t NowMeasure = 0;  // first of the two measures on the page
    std::int16_t CursorRow = 0;   // the cursor's page row, 0 to 31

    // Clears every step of every measure; touches nothing else.
    void QuorlInit();

    // The state at start-up: measures 0 to 200 cleared (the rest kept), then
    // NowMeasure 0, MaxMeasure 2, CursorRow 0.
    void startupReset();

    // Page row r stands for measure NowMeasure + r / 16, step r % 16 (C++ division,
    // truncating toward zero). Rows that land outside the grid read 0 and ignore writes.
    int pageRowMeasure(int row) const { return NowMeasure + row / kStepsPerMeasure; }
    static int pageRowStepIndex(int row) { return row % kStepsPerMeasure; }
    StepValue pageRowStep(int row) const;
    void setPageRowStep(int row, StepValue value);

    StepValue cursorStep() const { return pageRowStep(CursorRow); }
    void setCursorStep(StepValue value) { setPageRowStep(CursorRow, value); }

    bool operator==(const Chart&) const = default;
};

}  // namespace quorl
