/*
 * Takes a snapshot of what the page shows and later compares it with the chart. The caller keeps
 * the PageShown from before a command and passes it to pageChanges afterwards, which takes the
 * second snapshot itself.
 */
#include "PageChanges.h"

namespace quorl {

PageShown pageShown(const Chart& chart)
{
    PageShown shown{chart.NowMeasure, chart.MaxMeasure, chart.CursorRow, {}};
    for (int row = 0; row < kPageRows; ++row)
        shown.steps[static_cast<std::size_t>(row)] = chart.pageRowStep(row);
    return shown;
}

PageChanges pageChanges(const PageShown& before, const Chart& chart)
{
    const PageShown after = pageShown(chart);
    PageChanges changes;
    changes.pageTurned = after.nowMeasure != before.nowMeasure;
    changes.lengthChanged = after.maxMeasure != before.maxMeasure;
    for (int row = 0; row < kPageRows; ++row) {
        const StepValue was = before.steps[static_cast<std::size_t>(row)];
        if (!changes.pageTurned) {
            if (after.steps[static_cast<std::size_t>(row)] != was)
                changes.rewrittenRows.push_back(row);
            continue;
        }
        // After a turn, the same row stands for another place, so the old step is compared with
        // the grid at its old place. With nowMeasure 3, a row in the page's second half is looked
        // up in measure 4 and reported as measure 5.
        const int measure = before.nowMeasure + row / kStepsPerMeasure;
        const int step = Chart::pageRowStepIndex(row);
        if (chart.NoteGrid.at(measure, step) != was)
            changes.rewrittenBeforeTheTurn.push_back({measure + 1, step + 1});
    }
    const auto cursor = static_cast<std::size_t>(after.cursorRow);
    changes.cursorOnAnotherRow = after.cursorRow != before.cursorRow;
    // The steps are compared only when page and row are unchanged, so both values belong to the
    // same place.
    changes.cursorMoved = changes.pageTurned || changes.cursorOnAnotherRow || after.steps[cursor] != before.steps[cursor];
    return changes;
}

}  // namespace quorl
