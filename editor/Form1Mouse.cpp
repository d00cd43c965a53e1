// Mouse editing: a click on a lane of a row box toggles that lane in the row's step; the
// right button clears the step.
#include "Form1.h"

#include "chart/Lanes.h"

namespace {
constexpr int kRightButton = 2;
}

void Form1::picF_MouseDown(int Index, int Button, int /*Shift*/, float X, float /*Y*/)
{
    if (Button == kRightButton) {
        chart_.setPageRowStep(Index, 0);
        PutQuorl();
        return;
    }
    if (const int lane = quorl::LaneAt(X); lane != 0)
        chart_.setPageRowStep(Index, chart_.pageRowStep(Index) == lane ? 0 : static_cast<quorl::StepValue>(lane));
    PutQuorl();
}
