#pragma once

#include "base/Error.h"
#include "chart/Chart.h"

namespace quorl {

// The place page row `row` stands for, as people count it: measure and step from 1.
inline MeasureStep pageRowPlace(const Chart& chart, int row)
{
    return {chart.pageRowMeasure(row) + 1, Chart::pageRowStepIndex(row) + 1};
}

}  // namespace quorl
