#include "PageChanges.h"

namespace quorl {

PageShown pageShown(const Chart& chart)
{
    PageShown shown{chart.NowMeasure, chart.MaxMeasure, chart.CursorRow, {}};
    for (int row = 0; row < kPageRows; ++row)
        shown.steps[static_cast<std::size_t>(row)] = chart.pageRowStep(row);
    return shown;
}

PageChanges pageChanges(const PageShown& before, const PageShown& after)
{
    PageChanges changes;
    changes.pageTurned = after.nowMeasure != before.nowMeasure;
    changes.lengthChanged = after.maxMeasure != before.maxMeasure;
    if (!changes.pageTurned)
        for (int row = 0; row < kPageRows; ++row)
            if (after.steps[static_cast<std::size_t>(row)] != before.steps[static_cast<std::size_t>(row)])
                changes.rewrittenRows.push_back(row);
    const auto cursor = static_cast<std::size_t>(after.cursorRow);
    changes.cursorOnAnotherRow = after.cursorRow != before.cursorRow;
    changes.cursorMoved = changes.pageTurned || changes.cursorOnAnotherRow || after.steps[cursor] != before.steps[cursor];
    return changes;
}

}  // namespace quorl
