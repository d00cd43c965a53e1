#pragma once

#include "chart/Chart.h"
#include "chart/MeasureStep.h"

namespace quorl {

// The place page row `row` stands for, as people count it: measure and step from 1.
inline MeasureStep pageRowPlace(const Chart& chart, int row)
{
    return {chart.pageRowMeasure(row) + 1, Chart::pageRowStepIndex(row) + 1};
}

}  // namespace quorl
