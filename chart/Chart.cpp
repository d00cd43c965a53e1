/*
 * Clears ranges of measures in the step grid and reaches the page's rows through the grid's own
 * bounds-checked accessors, so a row past the last measure does no harm.
 */
#include "Chart.h"

#include <algorithm>

namespace quorl {

void StepGrid::clearMeasures(int first, int count)
{
    const int begin = std::clamp(first, 0, kMeasureCount);
    // `begin` as lower bound turns a negative count into an empty range.
    const int end = std::clamp(first + count, begin, kMeasureCount);
    for (int step = 0; step < kStepsPerMeasure; ++step) {
        auto row = values_.begin() + kMeasureCount * step;
        std::fill(row + begin, row + end, StepValue{0});
    }
}

void Chart::QuorlInit()
{
    NoteGrid.clearMeasures(0, kMeasureCount);
}

void Chart::startupReset()
{
    NoteGrid.clearMeasures(0, kStartupClearedMeasures);
    NowMeasure = 0;
    MaxMeasure = 2;
    CursorRow = 0;
}

StepValue Chart::pageRowStep(int row) const
{
    return NoteGrid.at(pageRowMeasure(row), pageRowStepIndex(row));
}

void Chart::setPageRowStep(int row, StepValue value)
{
    NoteGrid.set(pageRowMeasure(row), pageRowStepIndex(row), value);
}

}  // namespace quorl
