// The page and length buttons. Each hands the focus back to the first row box, so that the
// keys edit the chart again.
#include "Form1.h"

namespace {
// The length buttons lengthen a chart while it stays under this many measures.
constexpr int kLengthButtonLimit = 200;
}

void Form1::cmdBack_Click()
{
    if (chart_.NowMeasure - quorl::kPageMeasures >= 0) {
        chart_.NowMeasure -= quorl::kPageMeasures;
        updateLblNow();
        PutQuorl();
    }
    focusFirstRow();
}

void Form1::cmdNext_Click()
{
    const int next = chart_.NowMeasure + quorl::kPageMeasures;
    if (next < chart_.MaxMeasure && pageFitsAt(next)) {
        chart_.NowMeasure = static_cast<std::int16_t>(next);
        updateLblNow();
        PutQuorl();
    }
    focusFirstRow();
}

void Form1::cmdBackM_Click()
{
    if (chart_.MaxMeasure - quorl::kPageMeasures > 0) {
        chart_.MaxMeasure -= quorl::kPageMeasures;
        updateLblMax();
        // The page follows the end back only once the end has passed it.
        if (chart_.MaxMeasure < chart_.NowMeasure) {
            chart_.NowMeasure -= quorl::kPageMeasures;
            updateLblNow();
            PutQuorl();
        }
    }
    focusFirstRow();
}

void Form1::cmdNextM_Click()
{
    if (chart_.MaxMeasure + quorl::kPageMeasures < kLengthButtonLimit) {
        chart_.MaxMeasure += quorl::kPageMeasures;
        updateLblMax();
    }
    focusFirstRow();
}
